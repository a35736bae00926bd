// The UniEmens file run over generated declarations of 100 and 1,000 workers (companies of 50
// employees with one INPS position each), through the shipped map: the sender, the walk over
// companies, positions and workers with the element handler, the partial file per company, the
// final save with its finishing and the sent flags. Against it, pugixml alone writing the same
// document: the tree of the file the run wrote, built node by node and saved; and the statements
// the run stepped on its archives, replayed straight on SQLite over a copy of the installation in
// one transaction. The time per worker and the ratios file run / pugixml and file run / (SQLite +
// pugixml) are printed per size at the end.

#include <QApplication>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "bench/comune/limite_sqlite.hpp"
#include "bench/comune/raccolta_tempi.hpp"
#include "filing_desk/file/c_invio_tele.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/generatore/archivi.hpp"
#include "tools/generatore/azienda.hpp"

namespace {

using kal::bench::RaccoltaTempi;

using namespace kal;
using testing::CostruttoreRecord;

constexpr int LavoratoriPerAzienda = 50;

class PromptSilenzioso : public base::ServizioMessaggi {
  public:
    int mostra(const base::Messaggio&) override { return 0; }
};

class ReportMuto : public ui::PresentatoreReport {
  public:
    void mostra(const std::string&, const std::string&) override {}
};

// The installation shared by both sizes: companies 1 to 2 hold the 100 workers, companies 3 to 22
// the 1,000; each size has its own list of selected companies.
class Installazione {
  public:
    Installazione() {
        for (const char* nome : {"atele", "ateldmag", "lavditte", "ced"})
            generatore::creaArchivio(std::string("/usr/lav/base/") + nome,
                                     *pds::trovaTracciato(nome));
        // INPS's table of the convention causals, which the file reads for every worker.
        generatore::creaArchivio("/usr/base/cauinps", *pds::trovaTracciato("cauinps"));
        generatore::creaArchivio("/usr/base/unica", pds::unica::tracciato);
        // The sender, code 0, which the run's options leave unset.
        generatore::Azienda studio;
        studio.ragioneSociale = "STUDIO PROVA";
        studio.codiceFiscale = base::completaPartitaIva("0123456789");
        studio.responsabileInvio = base::completaCodiceFiscale("RSSMRA80A01H501");
        studio.mittente = 0;
        generatore::Scrittore("/usr/lav/base/ced").aggiungi(generatore::mittente(studio));
        genera("ditte_100.lst", 1, 100 / LavoratoriPerAzienda);
        genera("ditte_1000.lst", 3, 1000 / LavoratoriPerAzienda);
        pds_.ApriDescrittore("lavmente");
    }

    // Runs the file run over the companies of the list; the saved file's path.
    std::string esegui(const std::string& lista) {
        wizard_.FileAziende(2, lista);
        auto opzioni = pds_.RecordVuoto(0);
        opzioni->Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni->Campo("TMPMESE")->ImpostaIntero(3);
        opzioni->Campo("TMPALMES")->ImpostaIntero(3);
        opzioni->Campo("TMPTIPCE")->ImpostaValore("T");
        opzioni->Campo("TMPQUAL")->ImpostaValore("01");
        opzioni->Campo("TMPINTES")->ImpostaValore("S");
        opzioni->Campo("TMPPROAZ")->ImpostaValore("TT");
        desk::cInvioTele invio;
        invio.ClsChildApp(&contesto_);
        invio.Pds(&pds_);
        invio.RecOpzioni(opzioni.get());
        invio.Wizard(&wizard_);
        invio.InvioTelematico();
        return invio.FileSalvato();
    }

    const std::string& cartella() const { return radice_.cartella(); }

  private:
    void genera(const std::string& lista, int prima, int aziende) {
        std::ofstream elenco(contesto_.CartellaWizard() + "/" + lista);
        generatore::Scrittore atele("/usr/lav/base/atele");
        generatore::Scrittore lavditte("/usr/lav/base/lavditte");
        generatore::Scrittore unica("/usr/base/unica");
        for (int azienda = prima; azienda < prima + aziende; ++azienda) {
            elenco << azienda << "\n";
            const std::string cartella = fmt::format("/usr/lav/{:04d}", azienda);
            for (const char* nome :
                 {"mtele", "tele_p", "tele_r", "tele_da", "tele_z2", "tele_s", "tele_cg"})
                generatore::creaArchivio(cartella + "/" + nome, *pds::trovaTracciato(nome));
            generatore::Azienda dati;
            dati.codice = azienda;
            dati.ragioneSociale = fmt::format("AZIENDA {}", azienda);
            dati.mittente = 0;
            lavditte.aggiungi(generatore::dittaLavoro(dati));
            unica.aggiungi(
                generatore::anagraficaUnica(azienda, generatore::partitaIvaAzienda(azienda)));
            atele.aggiungi(CostruttoreRecord("atele")
                               .testo("ATTR", "A")
                               .intero("ATANNO", 2024)
                               .intero("ATMESE", 3)
                               .intero("ATCODAZI", azienda)
                               .testo("ATMATRINPS", "1111111111")
                               .intero("ATDANUMLAV", LavoratoriPerAzienda)
                               .record());
            generatore::Scrittore mtele(cartella + "/mtele");
            for (int i = 0; i < LavoratoriPerAzienda; ++i)
                mtele.aggiungi(CostruttoreRecord("mtele")
                                   .testo("MTTR_PER", "DC")
                                   .intero("MTANNO", 2024)
                                   .intero("MTMESE", 3)
                                   .testo("MTMATRINPS", "1111111111")
                                   .testo("MTCFDIP", generatore::codiceFiscaleLavoratore(i))
                                   .intero("MTNUMELE", 1)
                                   .testo("MTCOGN", fmt::format("COGNOME {}", i))
                                   .testo("MTNOME", "NOME")
                                   .record());
        }
    }

    testing::RadiceTemporanea radice_{true};
    shell::ClsClientApplication contesto_;
    toolbox::PdsDescrittore pds_;
    ui::WizardProcedura wizard_;
};

Installazione& installazione() {
    static Installazione i;
    return i;
}

std::string lista(int lavoratori) {
    return fmt::format("ditte_{}.lst", lavoratori);
}

// KAL_BENCH_COPIA_ARCHIVI names a folder that keeps, per size, the file of the first run and the
// installation's archives as that run left them (its sent flags), to compare two builds.
void copiaPrimaCorsa(int lavoratori, const std::string& file) {
    static std::set<int> copiate;
    const char* copia = std::getenv("KAL_BENCH_COPIA_ARCHIVI");
    if (copia == nullptr || *copia == '\0' || !copiate.insert(lavoratori).second) return;
    const std::string destinazione = fmt::format("{}/{}", copia, lavoratori);
    std::error_code e;
    std::filesystem::remove_all(destinazione, e);
    std::filesystem::create_directories(destinazione + "/archivi", e);
    std::filesystem::copy_file(file, destinazione + "/uniemens.xml", e);
    std::filesystem::copy(installazione().cartella(), destinazione + "/archivi",
                          std::filesystem::copy_options::recursive, e);
}

void BM_GiroFile(benchmark::State& stato) {
    const int lavoratori = static_cast<int>(stato.range(0));
    for (auto _ : stato) {
        const std::string file = installazione().esegui(lista(lavoratori));
        if (file.empty()) {
            stato.SkipWithError("nessun file scritto");
            break;
        }
        stato.PauseTiming();
        copiaPrimaCorsa(lavoratori, file);
        stato.ResumeTiming();
        std::filesystem::remove(file);
    }
}

// The same tree, node by node.
void copia(pugi::xml_node sorgente, pugi::xml_node destinazione) {
    for (const auto a : sorgente.attributes())
        destinazione.append_attribute(a.name()).set_value(a.value());
    for (const auto figlio : sorgente.children()) {
        if (figlio.type() == pugi::node_pcdata)
            destinazione.text().set(figlio.value());
        else if (figlio.type() == pugi::node_element)
            copia(figlio, destinazione.append_child(figlio.name()));
    }
}

void BM_Pugixml(benchmark::State& stato) {
    const int lavoratori = static_cast<int>(stato.range(0));
    static std::map<int, std::unique_ptr<pugi::xml_document>> modelli;
    auto& modello = modelli[lavoratori];
    if (modello == nullptr) {
        const std::string file = installazione().esegui(lista(lavoratori));
        modello = std::make_unique<pugi::xml_document>();
        if (file.empty() || !modello->load_file(file.c_str())) {
            stato.SkipWithError("nessun file di riferimento");
            return;
        }
        std::filesystem::remove(file);
    }
    const std::string uscita = installazione().cartella() + "/pugixml.xml";
    for (auto _ : stato) {
        pugi::xml_document doc;
        auto dichiarazione = doc.append_child(pugi::node_declaration);
        dichiarazione.append_attribute("version") = "1.0";
        dichiarazione.append_attribute("encoding") = "UTF-8";
        const auto radice = modello->document_element();
        copia(radice, doc.append_child(radice.name()));
        doc.save_file(uscita.c_str(), "  ");
    }
}

// The file run's reads and writes of its archives, straight on SQLite.
void BM_LetturaSqlite(benchmark::State& stato) {
    const int lavoratori = static_cast<int>(stato.range(0));
    static std::map<int, std::unique_ptr<bench::RegistroIstruzioni>> registri;
    auto& registro = registri[lavoratori];
    const std::string copia = installazione().cartella() + ".limite";
    if (registro == nullptr) {
        std::error_code e;
        if (registri.size() == 1) {
            std::filesystem::remove_all(copia, e);
            std::filesystem::copy(installazione().cartella(), copia,
                                  std::filesystem::copy_options::recursive, e);
        }
        registro = std::make_unique<bench::RegistroIstruzioni>();
        registro->avvia();
        const std::string file = installazione().esegui(lista(lavoratori));
        registro->ferma();
        if (file.empty()) {
            stato.SkipWithError("nessun file scritto");
            return;
        }
        std::filesystem::remove(file);
    }
    for (auto _ : stato) {
        long falliti = 0;
        stato.SetIterationTime(
            registro->riproduci(installazione().cartella(), copia, true, falliti));
        stato.counters["falliti"] = static_cast<double>(falliti);
    }
    stato.counters["passi"] = static_cast<double>(registro->passi.size());
}

#define PROVA(nome) BENCHMARK(nome)->Arg(100)->Arg(1000)->Repetitions(3)->ReportAggregatesOnly(true)
PROVA(BM_GiroFile)->Unit(benchmark::kMillisecond);
PROVA(BM_Pugixml)->Unit(benchmark::kMillisecond);
PROVA(BM_LetturaSqlite)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The installation's data files (the UniEmens map) come from the source tree, unless the
    // caller names another.
    setenv("KAL_ORIGINE_SORGENTI", KAL_SORGENTI, 0);
    int argcQt = 1;
    char nome[] = "bench_invio";
    char* argvQt[] = {nome, nullptr};
    QApplication applicazione(argcQt, argvQt);
    PromptSilenzioso prompt;
    base::impostaServizioMessaggi(&prompt);
    ReportMuto report;
    ui::impostaPresentatoreReport(&report);
    benchmark::Initialize(&argc, argv);
    RaccoltaTempi raccolta;
    benchmark::RunSpecifiedBenchmarks(&raccolta);
    auto& t = raccolta.tempi;
    std::printf("\nFile UniEmens (giro del file / pugixml da solo):\n");
    for (const char* n : {"100", "1000"}) {
        const std::string gi = std::string("BM_GiroFile/") + n;
        const std::string pu = std::string("BM_Pugixml/") + n;
        const std::string sq = std::string("BM_LetturaSqlite/") + n;
        if (t.count(gi) && t.count(pu) && t[pu] > 0)
            std::printf("  %5s lavoratori: %8.1f us/lavoratore contro %6.1f, rapporto %.2f\n", n,
                        t[gi] * 1e6 / std::stoi(n), t[pu] * 1e6 / std::stoi(n), t[gi] / t[pu]);
        if (t.count(gi) && t.count(pu) && t.count(sq) && t[pu] + t[sq] > 0)
            std::printf(
                "  %5s lavoratori: SQLite %6.1f + pugixml %6.1f us/lavoratore, rapporto %.2f\n", n,
                t[sq] * 1e6 / std::stoi(n), t[pu] * 1e6 / std::stoi(n), t[gi] / (t[pu] + t[sq]));
    }
    std::error_code e;
    std::filesystem::remove_all(installazione().cartella() + ".limite", e);
    benchmark::Shutdown();
    ui::impostaPresentatoreReport(nullptr);
    base::impostaServizioMessaggi(nullptr);
    return 0;
}
