// The monthly computation of one company of 10, 100 and 1,000 employees (10,000 with
// KAL_BENCH_DIECIMILA), each with one base payslip of the month. The time per worker is printed
// for every size, with its ratio to the smallest size measured in the same run (and, past 1,000,
// the processor's time per worker against the company of 1,000's, which should stay within
// 15 %): the person loop reads, builds and writes each worker's
// records on its own, so the ratio should stay near 1 but for what each company costs whatever
// its size. One company is computed before any measure (what the process does once is in no
// time).
//
// Alongside, the same company with every kind of declarant: a tenth of its workers (at least
// one) are farm workers on its agricultural position, fixed-term (OTD) and open-ended (OTI) in
// turn; its directors are paid by its collaborators' payroll (one for every twenty employees, at
// least two); its statutory auditors and board members are paid through the tax archives (one
// for every fifty employees, at least one). The month is declared with every section
// (employees, collaborators, payees, agricultural workers), and the records each section wrote
// are counted after the run.
//
// Against it, the limit of the storage: the statements one run stepped, replayed straight on
// SQLite over a copy of the archives as they were before it, in one transaction per archive for
// the whole run and in one per statement.
//
// What a company costs whatever its size is printed too: the time of a company's run less the
// time per worker of the largest company, beside the run and its replay a company, with the
// archives each run built, opened afresh (not kept by the run scope) and connected to afresh
// (SQLite reading the file's schema and setting up its log). The data root is in memory;
// KAL_BENCH_DISCO=1 puts it on the disk, where every archive built and every checkpoint waits for
// the disk.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/comune/cartella_propria.hpp"
#include "bench/comune/dimensioni.hpp"
#include "bench/comune/limite_sqlite.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/alici1.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/qdmag.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/conti_aperture.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/generatore/archivi.hpp"
#include "tools/generatore/azienda.hpp"

namespace {

using namespace kal;

// Answers every question with yes and records nothing: the benchmark measures the computation.
class PromptSilenzioso : public base::ServizioMessaggi {
  public:
    int mostra(const base::Messaggio&) override { return 0; }
};

// The farm workers of a company of `dipendenti`: a tenth of them, at least one.
int numeroAgricoli(int dipendenti) { return dipendenti / 10 > 0 ? dipendenti / 10 : 1; }

// The directors of the collaborators' payroll: one for every twenty employees, at least two, in
// turn a director insured nowhere else (33.72 %) and a retired one (24 %), with fees from
// 3,000.00 to 4,350.00 a month; their tax codes follow the employees' ones.
std::vector<generatore::Collaboratore> collaboratori(int dipendenti) {
    std::vector<generatore::Collaboratore> esito;
    const int numero = std::max(2, dipendenti / 20);
    for (int k = 1; k <= numero; ++k) {
        const int n = 5000 + k;
        generatore::Collaboratore c;
        c.persona = {k, fmt::format("COGNOME{:05d}", n), "NOME",
                     generatore::codiceFiscaleLavoratore(n)};
        c.compenso = core::Dec::daIntero(3000 + k % 10 * 150);
        c.pensionato = k % 2 == 0;
        esito.push_back(std::move(c));
    }
    return esito;
}

// The payees of the tax archives: one for every fifty employees, at least one, in turn a
// statutory auditor enrolled in the accountants' fund (relationship 1, other insurance 301, the
// reduced 24 %) paid 1,250.00 and a member of the company's supervisory board insured nowhere
// else (relationship 4, 33.72 %) paid 600.00.
std::vector<generatore::Percipiente> percipienti(int dipendenti) {
    std::vector<generatore::Percipiente> esito;
    const int numero = std::max(1, dipendenti / 50);
    for (int k = 1; k <= numero; ++k) {
        const int n = 9000 + k;
        generatore::Percipiente p;
        p.persona = {k, fmt::format("COGNOME{:05d}", n), "NOME",
                     generatore::codiceFiscaleLavoratore(n)};
        const bool sindaco = k % 2 == 1;
        p.compenso = *core::Dec::daTesto(sindaco ? "1250.00" : "600.00");
        p.codiceRapporto = sindaco ? 1 : 4;
        p.aliquota = sindaco ? 2400 : 3372;
        p.altraAssicurazione = sindaco ? 301 : 0;
        esito.push_back(std::move(p));
    }
    return esito;
}

// The farm's agricultural position 1 with its INPS position, and the practice computing the
// agricultural declaration from 2024; the tables the agricultural section reads, empty.
int scriviPosizioneAgricola() {
    pds::Record studio(pds::studio::tracciato);
    studio.setTesto(pds::studio::ST_PROCEDURA, "lav ");
    studio.setIntero(pds::studio::ST_ANNO_DMAG, 2024);
    pds::Record posizione(pds::posagr::tracciato);
    posizione.setTesto(pds::posagr::PA_TIPO, "A");
    posizione.setIntero(pds::posagr::PA_DITTA, 1);
    posizione.setIntero(pds::posagr::PA_POSIZIONE, 1);
    posizione.setTesto(pds::posagr::PA_POSIZIONE_INPS, "0112345678");
    posizione.setTesto(pds::posagr::PA_CODICE_26, "1");
    posizione.setTesto(pds::posagr::PA_CODICE_57, "2");
    int esito = generatore::scriviArchivio("/usr/base/studio", pds::studio::tracciato, {studio});
    esito |=
        generatore::scriviArchivio("/usr/pag/base/posagr", pds::posagr::tracciato, {posizione});
    esito |= generatore::scriviArchivio("/usr/pag/base/tabae", pds::tabae::tracciato, {});
    esito |= generatore::scriviArchivio("/usr/pag/base/fondo", pds::fondo::tracciato, {});
    esito |= generatore::scriviArchivio("/usr/pag/base/qdmag", pds::qdmag::tracciato, {});
    esito |= generatore::scriviArchivio("/usr/lav/base/qdmag", pds::qdmag::tracciato, {});
    esito |= generatore::scriviArchivio("/usr/base/alici1", pds::alici1::tracciato, {});
    return esito;
}

// The employees' and their payslips' archives of the company written anew, the last `agricoli`
// workers farm workers on position 1: an OTD worker paid 18 days, an OTI worker the whole month,
// 6.5 hours a day.
int scriviOperaiAgricoli(const generatore::Azienda& a, int agricoli) {
    std::vector<pds::Record> dip, buste, cbuste, abuste;
    const int primo = static_cast<int>(a.dipendenti.size()) - agricoli + 1;
    for (const generatore::Dipendente& d : a.dipendenti) {
        const int n = d.persona.numero;
        pds::Record lavoratore = generatore::dipendente(a, d);
        pds::Record b = generatore::busta(a, d);
        pds::Record voci = generatore::vociBusta(a, d);
        pds::Record nuovoConguaglio = generatore::datiNuovoConguaglio(a, d);
        if (n >= primo) {
            const bool otd = (n - primo) % 2 == 0;
            lavoratore.setIntero(pds::dip::DIP_POSIZIONE_AGRICOLA, 1);
            lavoratore.setTesto(pds::dip::DIP_OTD_FORZATO, otd ? "S" : "N");
            b.setTesto(pds::buste::BU_CATEGORIA, otd ? "D" : "I");
            b.setIntero(pds::buste::BU_GIORNI, otd ? 18 : 26);
            b.setDec(pds::buste::BU_ORE_GIORNALIERE, *core::Dec::daTesto("6.5"));
            voci.setTesto(pds::cbuste::CB_OPZIONE_CODICE, "2 ");
            voci.setIntero(pds::cbuste::CB_OPZIONE_NUMERO, 1);
            voci.setIntero(pds::cbuste::CB_CHIAVE_QUALIFICA, 1);
            pds::setLettera(nuovoConguaglio.dati(), pds::abuste::AB_CODICE_RAPPORTO,
                            otd ? 'D' : 'I');
        }
        dip.push_back(lavoratore);
        buste.push_back(b);
        cbuste.push_back(voci);
        abuste.push_back(generatore::datiBusta(a, "D", n, d.meseBusta));
        abuste.push_back(nuovoConguaglio);
    }
    int esito = generatore::scriviArchivio("/usr/pag/0001/dip", pds::dip::tracciato, dip);
    esito |= generatore::scriviArchivio("/usr/pag/0001/buste", pds::buste::tracciato, buste);
    esito |= generatore::scriviArchivio("/usr/pag/0001/cbuste", pds::cbuste::tracciato, cbuste);
    esito |= generatore::scriviArchivio("/usr/pag/0001/abuste", pds::abuste::tracciato, abuste);
    return esito;
}

// The sample's company 0001 with `dipendenti` employees, each with his base payslip of March
// 2024, and the selection list of the run; with `agricoli` farm workers among them (the last
// ones: an OTD worker paid 1,350.00 for 18 days, an OTI worker 1,820.00, in turn) on the
// company's agricultural position; a mixed company (`agricoli` above 0) also has its
// collaborators' payroll and its payees. False when an archive could not be written.
bool generaAzienda(const testing::RadiceTemporanea& radice, int dipendenti, int agricoli = 0) {
    generatore::Azienda azienda;
    for (int n = 1; n <= dipendenti; ++n) {
        generatore::Dipendente d(
            {n, fmt::format("COGNOME{:05d}", n), "NOME", generatore::codiceFiscaleLavoratore(n)},
            3);
        const int agricolo = n - (dipendenti - agricoli) - 1;
        if (agricolo >= 0) {
            d.assunzione = core::numeroGiorno(2021, 4, 6);
            d.retribuzione = *core::Dec::daTesto(agricolo % 2 == 0 ? "1350.00" : "1820.00");
            d.giorniRetribuiti = agricolo % 2 == 0 ? 18 : 0;
        }
        azienda.dipendenti.push_back(std::move(d));
    }
    if (agricoli > 0) {
        azienda.collaboratori = collaboratori(dipendenti);
        azienda.percipienti = percipienti(dipendenti);
    }
    int esito = generatore::creaAzienda(azienda);
    // The payroll's causals: none.
    esito |= generatore::scriviArchivio("/usr/pag/base/causa", pds::causa::tracciato, {});
    if (agricoli > 0) {
        esito |= scriviPosizioneAgricola();
        esito |= scriviOperaiAgricoli(azienda, agricoli);
    }
    std::ofstream(radice.home() + "/ditte.sel") << "1\n";
    return esito == 0;
}

// The records of an archive.
long contaRecord(const char* archivio) {
    const int fd = isam::isamoo(archivio, 'r', 'm');
    if (fd < 0) return -1;
    std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    long n = 0;
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
        ++n;
    isam::isamcl(fd);
    return n;
}

// The run's parameters as the desk hands them over: the options record of the monthly job, blank
// but for the declaration kind ("D" the employees alone, "T" every section: employees,
// collaborators, payees, agricultural workers), the period March 2024 and the company.
pds::Record parametriMarzo2024(const char* tipo = "D") {
    namespace m = pds::lavmente;
    pds::Record r(m::tracciato, std::string(static_cast<std::size_t>(m::tracciato.lunghezza), ' '));
    r.setTesto(m::TMPTIPCE, tipo);
    r.setIntero(m::TMPANNO, 2024);
    r.setIntero(m::TMPMESE, 3);
    r.setIntero(m::TMPCODAZ, 1);
    return r;
}

std::map<int, double> secondiPerLavoratore, secondiPerLavoratoreMisto;
// The processor's time per worker of the employees' run, which a loaded machine leaves as it is.
std::map<int, double> cpuPerLavoratore;

// The data root of the runs: in memory, or on the disk with KAL_BENCH_DISCO=1.
testing::RadiceTemporanea::Supporto supporto() {
    const char* disco = std::getenv("KAL_BENCH_DISCO");
    return disco != nullptr && std::string_view(disco) == "1"
               ? testing::RadiceTemporanea::Supporto::Disco
               : testing::RadiceTemporanea::Supporto::Memoria;
}

// The archives a company's run of the employees alone built, opened afresh and connected to
// afresh, on average over the runs measured.
struct AperturePerCorsa {
    double costruzioni = 0, apertureNuove = 0, connessioniNuove = 0;
};
std::map<int, AperturePerCorsa> aperturePerCorsa;

// The records of the month each section of the mixed company wrote: the agricultural workers'
// elements (exdmag), the collaborators' worker records ("CC") and the payees' ones ("PC").
struct RecordSezioni {
    long agricoli = 0, collaboratori = 0, percipienti = 0;
};
std::map<int, RecordSezioni> recordSezioni;

RecordSezioni contaRecordSezioni() {
    namespace mt = pds::mtele;
    RecordSezioni n;
    n.agricoli = contaRecord("/usr/lav/0001/exdmag");
    const int fd = isam::isamoo("/usr/lav/0001/mtele", 'r', 'm');
    if (fd < 0) return n;
    std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0)) {
        const std::string_view tipo = pds::testo(r.data(), mt::MT_TIPO);
        if (tipo == "CC") ++n.collaboratori;
        if (tipo == "PC") ++n.percipienti;
    }
    isam::isamcl(fd);
    return n;
}

// The report lines are not kept.
void nessunaRiga(const char*, int) {}

// The computation of the company of `stato.range(0)` employees, a tenth of them farm workers
// when `conAgricoli`, declared with every section; the time per worker into `tempi`.
void misuraCalcolo(benchmark::State& stato, bool conAgricoli, std::map<int, double>& tempi) {
    const int dipendenti = static_cast<int>(stato.range(0));
    testing::RadiceTemporanea radice(true, supporto());
    PromptSilenzioso prompt;
    base::impostaServizioMessaggi(&prompt);
    if (!generaAzienda(radice, dipendenti, conAgricoli ? numeroAgricoli(dipendenti) : 0)) {
        base::impostaServizioMessaggi(nullptr);
        stato.SkipWithError("azienda non generata");
        return;
    }
    const std::string selezione = radice.home() + "/ditte.sel";
    double totale = 0, totaleCpu = 0;
    const isam::ContiAperture prima = isam::contiAperture();
    for (auto _ : stato) {
        pds::Record par = parametriMarzo2024(conAgricoli ? "T" : "D");
        int32_t contatore = 0;
        const auto inizio = std::chrono::steady_clock::now();
        const double inizioCpu = bench::secondiProcessore();
        benchmark::DoNotOptimize(filing::fnCalcoloMensilizzazione(
            par.dati(), 1, selezione.c_str(), 0, "", 0, &contatore, &nessunaRiga, 0));
        totale += std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        totaleCpu += bench::secondiProcessore() - inizioCpu;
    }
    if (!conAgricoli) {
        const isam::ContiAperture dopo = isam::contiAperture();
        const double corse = static_cast<double>(stato.iterations());
        aperturePerCorsa[dipendenti] = {
            static_cast<double>(dopo.costruzioni - prima.costruzioni) / corse,
            static_cast<double>(dopo.apertureNuove - prima.apertureNuove) / corse,
            static_cast<double>(dopo.connessioniNuove - prima.connessioniNuove) / corse};
    }
    if (conAgricoli) recordSezioni[dipendenti] = contaRecordSezioni();
    // KAL_BENCH_COPIA_ARCHIVI names a folder that keeps the company's archives as the runs left
    // them, one subfolder per size and kind, to compare two builds record by record.
    if (const char* copia = std::getenv("KAL_BENCH_COPIA_ARCHIVI"); copia != nullptr && *copia) {
        const std::string destinazione =
            fmt::format("{}/{}{}", copia, dipendenti, conAgricoli ? "_misto" : "");
        std::error_code e;
        std::filesystem::remove_all(destinazione, e);
        std::filesystem::create_directories(destinazione, e);
        std::filesystem::copy(radice.cartella(), destinazione,
                              std::filesystem::copy_options::recursive, e);
    }
    base::impostaServizioMessaggi(nullptr);
    const double perLavoratore = totale / static_cast<double>(stato.iterations()) / dipendenti;
    tempi[dipendenti] = perLavoratore;
    if (!conAgricoli)
        cpuPerLavoratore[dipendenti] =
            totaleCpu / static_cast<double>(stato.iterations()) / dipendenti;
    stato.counters["ms_per_lavoratore"] = perLavoratore * 1000.0;
}

void CalcoloMensile(benchmark::State& stato) { misuraCalcolo(stato, false, secondiPerLavoratore); }

void CalcoloMensileConAgricoli(benchmark::State& stato) {
    misuraCalcolo(stato, true, secondiPerLavoratoreMisto);
}

struct Limite {
    double unaTransazione = 0, perIstruzione = 0;
    size_t passi = 0;
    long falliti = 0;
};
std::map<int, Limite> limiti;

// One run of a freshly generated company recorded, then its statements replayed on two copies of
// the company as it was before the run.
void misuraLimite(int dipendenti) {
    namespace fs = std::filesystem;
    testing::RadiceTemporanea radice(true, supporto());
    PromptSilenzioso prompt;
    base::impostaServizioMessaggi(&prompt);
    if (!generaAzienda(radice, dipendenti)) {
        base::impostaServizioMessaggi(nullptr);
        return;
    }
    const std::string copie[] = {radice.cartella() + ".limite1", radice.cartella() + ".limite2"};
    std::error_code e;
    for (const std::string& c : copie)
        fs::remove_all(c, e);
    const std::string selezione = radice.home() + "/ditte.sel";
    bench::RegistroIstruzioni registro;
    // A company of thousands steps millions of statements: they go to a file on the disk.
    registro.suFile(bench::cartellaDisco());
    // The archives the run touches, as they were before it, for the two replays.
    registro.copiaAlPrimoUso(radice.cartella(), {copie[0], copie[1]});
    pds::Record par = parametriMarzo2024();
    int32_t contatore = 0;
    registro.avvia();
    filing::fnCalcoloMensilizzazione(par.dati(), 1, selezione.c_str(), 0, "", 0, &contatore,
                                     &nessunaRiga, 0);
    registro.ferma();
    base::impostaServizioMessaggi(nullptr);
    Limite& l = limiti[dipendenti];
    long falliti = 0;
    l.unaTransazione = registro.riproduci(radice.cartella(), copie[0], true, falliti) / dipendenti;
    l.falliti = falliti;
    l.perIstruzione = registro.riproduci(radice.cartella(), copie[1], false, falliti) / dipendenti;
    l.passi = registro.numeroPassi();
    for (const std::string& c : copie)
        fs::remove_all(c, e);
}

// What the process does once (the libraries' first use, the tables read into memory, the first
// build of each work archive) goes with a company computed before any measure, so that the
// smallest company's time is that of a company in a run of many.
void calcoloIniziale() {
    testing::RadiceTemporanea radice(true, supporto());
    PromptSilenzioso prompt;
    base::impostaServizioMessaggi(&prompt);
    if (generaAzienda(radice, 10)) {
        const std::string selezione = radice.home() + "/ditte.sel";
        pds::Record par = parametriMarzo2024();
        int32_t contatore = 0;
        filing::fnCalcoloMensilizzazione(par.dati(), 1, selezione.c_str(), 0, "", 0, &contatore,
                                         &nessunaRiga, 0);
    }
    base::impostaServizioMessaggi(nullptr);
}

// The smaller companies are computed more times, so that each size is measured over about as
// many workers; 10,000 (with KAL_BENCH_DIECIMILA) once.
void registraCalcoli() {
    for (auto [nome, misura] : {std::pair{"CalcoloMensile", &CalcoloMensile},
                                std::pair{"CalcoloMensileConAgricoli", &CalcoloMensileConAgricoli}})
        for (const int n : bench::dimensioni({10, 100, 1000}))
            benchmark::RegisterBenchmark(nome, misura)
                ->Arg(n)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(n <= 10     ? 20
                             : n <= 100  ? 5
                             : n <= 1000 ? 2
                                         : 1);
}

// A company's run less its workers at the largest company's time per worker: what the company
// costs whatever its size; beside it the whole run and its replay in one transaction.
void stampaCostoFisso() {
    if (secondiPerLavoratore.size() < 2) return;
    const auto& [grande, perLavoratore] = *secondiPerLavoratore.rbegin();
    std::printf("\nA company's run, and what it costs whatever its size (the run less %d "
                "employees' time per worker):\n",
                grande);
    for (const auto& [dipendenti, secondi] : secondiPerLavoratore) {
        if (dipendenti == grande) continue;
        std::printf("  %5d employees: run %7.3f ms a company, %7.3f ms of it whatever its size",
                    dipendenti, secondi * dipendenti * 1000.0,
                    (secondi - perLavoratore) * dipendenti * 1000.0);
        if (const auto l = limiti.find(dipendenti); l != limiti.end())
            std::printf("; replay in one transaction %7.3f ms a company",
                        l->second.unaTransazione * dipendenti * 1000.0);
        std::printf("\n");
    }
    std::printf("\nArchives of a company's run: built, opened afresh, connected to afresh:\n");
    for (const auto& [dipendenti, a] : aperturePerCorsa)
        std::printf("  %5d employees: %6.1f built, %7.1f opened afresh, %6.1f connected afresh\n",
                    dipendenti, a.costruzioni, a.apertureNuove, a.connessioniNuove);
}

}  // namespace

int main(int argc, char** argv) {
    if (const int fine = bench::cartellaPropria(
            "bench_mensile", supporto() == testing::RadiceTemporanea::Supporto::Disco);
        fine >= 0)
        return fine;
    registraCalcoli();
    benchmark::Initialize(&argc, argv);
    calcoloIniziale();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (secondiPerLavoratore.empty()) return 0;
    // A profile of the computation alone leaves the limit out.
    if (std::getenv("KAL_BENCH_SENZA_LIMITE") == nullptr)
        for (const auto& [dipendenti, secondi] : secondiPerLavoratore)
            misuraLimite(dipendenti);
    const double base = secondiPerLavoratore.begin()->second;
    std::printf("\nTime per worker of the monthly computation:\n");
    for (const auto& [dipendenti, secondi] : secondiPerLavoratore)
        std::printf("  %5d employees: %8.3f ms per worker, ratio %.2f to %d employees\n",
                    dipendenti, secondi * 1000.0, secondi / base,
                    secondiPerLavoratore.begin()->first);
    if (!secondiPerLavoratoreMisto.empty()) {
        std::printf("\nThe same company with farm workers, directors and payees, every section:\n");
        const double baseMisto = secondiPerLavoratoreMisto.begin()->second;
        for (const auto& [dipendenti, secondi] : secondiPerLavoratoreMisto) {
            const auto soli = secondiPerLavoratore.find(dipendenti);
            const RecordSezioni& n = recordSezioni[dipendenti];
            std::printf(
                "  %5d employees: %8.3f ms per worker, ratio %.2f to %d employees, "
                "%.2f to the employees alone; records: %ld agricultural, %ld "
                "collaborators, %ld payees\n",
                dipendenti, secondi * 1000.0, secondi / baseMisto,
                secondiPerLavoratoreMisto.begin()->first,
                soli != secondiPerLavoratore.end() ? secondi / soli->second : 0.0, n.agricoli,
                n.collaboratori, n.percipienti);
        }
    }
    // Past 1,000 employees a worker should cost what he costs in a company of 1,000, within 15 %.
    if (const auto mille = cpuPerLavoratore.find(1000); mille != cpuPerLavoratore.end())
        for (const auto& [dipendenti, secondi] : cpuPerLavoratore)
            if (dipendenti > 1000)
                std::printf(
                    "  %5d employees against 1000: processor time per worker %.3f ms "
                    "against %.3f, ratio %.2f (within 1.15: %s)\n",
                    dipendenti, secondi * 1000.0, mille->second * 1000.0, secondi / mille->second,
                    secondi / mille->second <= 1.15 ? "yes" : "no");
    std::printf("\nThe same statements straight on SQLite (steps per worker; failed steps):\n");
    for (const auto& [dipendenti, l] : limiti) {
        const double run = secondiPerLavoratore[dipendenti];
        std::printf(
            "  %5d employees: %6zu steps, one transaction per run %7.3f ms per worker (run / "
            "limit %.2f), one per statement %7.3f ms (run / limit %.2f); %ld failed\n",
            dipendenti, l.passi / static_cast<size_t>(dipendenti), l.unaTransazione * 1000.0,
            run / l.unaTransazione, l.perIstruzione * 1000.0, run / l.perIstruzione, l.falliti);
    }
    stampaCostoFisso();
    return 0;
}
