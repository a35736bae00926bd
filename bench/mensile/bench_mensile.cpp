// The monthly computation of one company of 10, 100 and 1,000 employees, each with one base
// payslip of the month. The time per worker is printed for every size, with its ratio to the
// smallest size measured in the same run: the person loop reads, builds and writes each worker's
// records on its own, so the ratio should stay near 1.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/comune/archivi_bench.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/monthly/calcolo_mensilizzazione.hpp"
#include "filing_engine/monthly/parametri_mensilizzazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/isam.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using kal::bench::creaArchivio;
using kal::bench::Scrittore;

using namespace kal;
using testing::CostruttoreRecord;

// Answers every question with yes and records nothing: the benchmark measures the computation.
class PromptSilenzioso : public base::ServizioMessaggi {
  public:
    int mostra(const base::Messaggio&) override { return 0; }
};

// A company 0001 with `dipendenti` employees, each with his base payslip of March 2024.
void generaAzienda(const testing::RadiceTemporanea& radice, int dipendenti) {
    for (const char* c :
         {"/usr/lav/base", "/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/pag/0001"})
        radice.cartellaDati(c);
    for (const pds::Tracciato* t : pds::tracciati())
        if (t->area == "lav") creaArchivio(fmt::format("/usr/lav/0001/{}", t->nome), t->nome);
    for (const char* a :
         {"dip", "dipa", "buste", "cbuste", "abuste", "sbuste", "acctfr", "rectfrso", "evcigbs",
          "evcig", "busconfs", "feper", "inpsmobd", "dipprec"})
        creaArchivio(std::string("/usr/pag/0001/") + a, a);
    for (const char* t : {"inps", "tabqu", "tabco", "causa", "codm10", "ditte", "calenda", "orari",
                          "tabe", "inpsmob", "ditfon"})
        creaArchivio(std::string("/usr/pag/base/") + t, t);
    for (const char* a : {"atele", "lavinps", "ced", "lavditte", "codcontr", "codconbs"})
        creaArchivio(std::string("/usr/lav/base/") + a, a);
    {
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = 2;
        chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 1};
        chiave.parti[1] = {isam::PARTE_INTERO, 1, 2};
        isam::ais_build("/usr/base/unica", 2048, 0, &chiave, 1, 0);
        std::string unica(2048, ' ');
        unica[0] = 'A';
        isam::stint(1, unica.data() + 1);
        Scrittore("/usr/base/unica").aggiungi(unica);
    }
    Scrittore("/usr/lav/base/lavditte")
        .aggiungi(CostruttoreRecord("lavditte")
                      .testo("LD_TIPO", "A")
                      .intero("LD_DITTA", 1)
                      .testo("LD_RAGIONE_SOCIALE", "ALFA")
                      .testo("LD_RAGIONE_SOCIALE_2", "SRL")
                      .dati());
    Scrittore("/usr/lav/base/ced")
        .aggiungi(CostruttoreRecord("ced")
                      .testo("CED_TIPO", "ced ")
                      .intero("CED_TIPO_MITTENTE", 1)
                      .dati());
    Scrittore("/usr/pag/base/ditte")
        .aggiungi(CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati());
    for (auto [archivio, layout] :
         {std::pair{"/usr/pag/base/inps", "inps"}, std::pair{"/usr/lav/base/lavinps", "lavinps"}})
        Scrittore(archivio).aggiungi(CostruttoreRecord(layout)
                                         .testo("IN_TIPO", "A")
                                         .intero("IN_DITTA", 1)
                                         .intero("IN_NUMERO", 1)
                                         .testo("IN_CODICE", "1234567890")
                                         .dati());
    Scrittore("/usr/pag/base/tabqu")
        .aggiungi(CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 1).dati());
    Scrittore("/usr/pag/base/tabco")
        .aggiungi(CostruttoreRecord("tabco")
                      .testo("TC_TIPO", "1")
                      .testo("TC_CONTRATTO", "01")
                      .testo("TC_LIVELLO", "A")
                      .dati());
    Scrittore("/usr/pag/base/codm10")
        .aggiungi(
            CostruttoreRecord("codm10").testo("CDM_CODICE", "10  ").testo("CDM_TIPO", "D").dati());

    Scrittore dip("/usr/pag/0001/dip"), dipa("/usr/pag/0001/dipa"), buste("/usr/pag/0001/buste");
    Scrittore cbuste("/usr/pag/0001/cbuste"), abuste("/usr/pag/0001/abuste"),
        sbuste("/usr/pag/0001/sbuste");
    for (int n = 1; n <= dipendenti; ++n) {
        dip.aggiungi(CostruttoreRecord("dip")
                         .testo("DIP_TIPO", "A")
                         .intero("DIP_NUMERO", n)
                         .intero("DIP_ANNO", 2024)
                         .testo("DIP_COGNOME", fmt::format("COGNOME{:05d}", n))
                         .testo("DIP_NOME", "NOME")
                         .testo("DIP_CODICE_LAVORATORE", fmt::format("TSTLVR80A01{:05d}", n))
                         .dati());
        dipa.aggiungi(CostruttoreRecord("dipa")
                          .testo("DA_TIPO", "A")
                          .intero("DA_NUMERO", n)
                          .intero("DA_ANNO", 2024)
                          .dati());
        const std::string b = CostruttoreRecord("buste")
                                  .testo("BU_TIPO", "B")
                                  .intero("BU_ANNO", 2024)
                                  .intero("BU_DIPENDENTE", n)
                                  .intero("BU_MESE", 3)
                                  .testo("BU_GENERE", "B")
                                  .intero("BU_NUMERO", 0)
                                  .intero("BU_POSIZIONE_INPS", 1)
                                  .testo("BU_CONTRATTO", "01")
                                  .testo("BU_LIVELLO", "A")
                                  .testo("BU_PART_TIME", "F")
                                  .intero("BU_QUALIFICA", 1)
                                  .decimale("BU_IMPONIBILE_CONTRIBUTI", "2000")
                                  .decimale("BU_ALIQUOTA_2", "9.19")
                                  .dati();
        buste.aggiungi(b);
        for (auto [scrittore, layout, lettera] :
             {std::tuple{&cbuste, "cbuste", 'C'}, std::tuple{&abuste, "abuste", 'D'},
              std::tuple{&abuste, "abuste", 'E'}, std::tuple{&sbuste, "sbuste", 'S'}}) {
            std::string c = CostruttoreRecord(layout).dati();
            c.replace(0, 10, b, 0, 10);
            c[0] = lettera;
            scrittore->aggiungi(c);
        }
    }
    std::ofstream(radice.home() + "/ditte.sel") << "1\n";
}

std::map<int, double> secondiPerLavoratore;

// The report lines are not kept.
void nessunaRiga(const char*, int) {}

void CalcoloMensile(benchmark::State& stato) {
    const int dipendenti = static_cast<int>(stato.range(0));
    testing::RadiceTemporanea radice(true);
    PromptSilenzioso prompt;
    base::impostaServizioMessaggi(&prompt);
    generaAzienda(radice, dipendenti);
    const std::string selezione = radice.home() + "/ditte.sel";
    double totale = 0;
    for (auto _ : stato) {
        filing::ParametriMensilizzazione par;
        std::fill(std::begin(par.dati), std::end(par.dati), ' ');
        par.dati[filing::PAR_SEZIONE] = 'D';
        isam::stint(2024, par.dati + filing::PAR_ANNO);
        isam::stint(3, par.dati + filing::PAR_MESE);
        isam::stint(1, par.dati + filing::PAR_AZIENDA);
        int32_t contatore = 0;
        const auto inizio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(filing::fnCalcoloMensilizzazione(
            par.dati, 1, selezione.c_str(), 0, "", 0, &contatore, &nessunaRiga, 0));
        totale += std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    }
    base::impostaServizioMessaggi(nullptr);
    const double perLavoratore = totale / static_cast<double>(stato.iterations()) / dipendenti;
    secondiPerLavoratore[dipendenti] = perLavoratore;
    stato.counters["ms_per_lavoratore"] = perLavoratore * 1000.0;
}
BENCHMARK(CalcoloMensile)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (secondiPerLavoratore.empty()) return 0;
    const double base = secondiPerLavoratore.begin()->second;
    std::printf("\nTime per worker of the monthly computation:\n");
    for (const auto& [dipendenti, secondi] : secondiPerLavoratore)
        std::printf("  %5d employees: %8.3f ms per worker, ratio %.2f to %d employees\n",
                    dipendenti, secondi * 1000.0, secondi / base,
                    secondiPerLavoratore.begin()->first);
    return 0;
}
