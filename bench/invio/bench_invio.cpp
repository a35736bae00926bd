// The UniEmens file run over a real month: the sample installation with a generated company of
// 100 and of 1,000 clerks (and of 10,000 with KAL_BENCH_DIECIMILA), each with his base payslip of
// March 2024, whose declarations of the month the monthly computation wrote (every worker's pay
// data, weeks and contribution records as the engine computes them); the run goes through the
// shipped map: the sender, the walk over the company, its position and its workers with the element
// handler, the partial file, the final save with its finishing and the sent flags. Against it,
// pugixml alone writing the same document (the tree of the file the run wrote, built node by node
// and saved) and the statements the run stepped on its archives, replayed straight on SQLite over a
// copy of the installation in one transaction with the record manager's settings. The time per
// worker and the ratios file run / pugixml and file run / (SQLite + pugixml) are printed per size
// at the end.

#include <QApplication>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <libxml/xmlschemas.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/comune/cartella_propria.hpp"
#include "bench/comune/dimensioni.hpp"
#include "bench/comune/giro_file.hpp"
#include "bench/comune/limite_sqlite.hpp"
#include "bench/comune/raccolta_tempi.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/ui/scrittore_report.hpp"

namespace {

using kal::bench::Installazione;
using kal::bench::RaccoltaTempi;

using namespace kal;

std::unique_ptr<Installazione> corrente;
std::map<int, long> denunce, byteFile;

Installazione& installazione(int lavoratori) {
    if (corrente == nullptr || corrente->lavoratori() != lavoratori) {
        corrente.reset();
        corrente = std::make_unique<Installazione>(lavoratori);
        denunce[lavoratori] = corrente->denunce();
    }
    return *corrente;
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
    std::filesystem::copy(installazione(lavoratori).cartella(), destinazione + "/archivi",
                          std::filesystem::copy_options::recursive, e);
}

void BM_GiroFile(benchmark::State& stato) {
    const int lavoratori = static_cast<int>(stato.range(0));
    Installazione& inst = installazione(lavoratori);
    for (auto _ : stato) {
        const std::string file = inst.esegui();
        if (file.empty()) {
            stato.SkipWithError("nessun file scritto");
            break;
        }
        stato.PauseTiming();
        std::error_code e;
        byteFile[lavoratori] = static_cast<long>(std::filesystem::file_size(file, e));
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
    Installazione& inst = installazione(lavoratori);
    auto& modello = modelli[lavoratori];
    if (modello == nullptr) {
        const std::string file = inst.esegui();
        modello = std::make_unique<pugi::xml_document>();
        if (file.empty() || !modello->load_file(file.c_str())) {
            stato.SkipWithError("nessun file di riferimento");
            return;
        }
        std::filesystem::remove(file);
    }
    const std::string uscita = inst.cartella() + "/pugixml.xml";
    const std::string schema = inst.schema();
    for (auto _ : stato) {
        pugi::xml_document doc;
        auto dichiarazione = doc.append_child(pugi::node_declaration);
        dichiarazione.append_attribute("version") = "1.0";
        dichiarazione.append_attribute("encoding") = "UTF-8";
        const auto radice = modello->document_element();
        copia(radice, doc.append_child(radice.name()));
        doc.save_file(uscita.c_str(), "  ");
        // The saved file checked against the INPS schema, read afresh, as the file run checks it.
        xmlSchemaParserCtxtPtr lettore = xmlSchemaNewParserCtxt(schema.c_str());
        xmlSchemaPtr xsd = lettore != nullptr ? xmlSchemaParse(lettore) : nullptr;
        xmlSchemaValidCtxtPtr controllo = xsd != nullptr ? xmlSchemaNewValidCtxt(xsd) : nullptr;
        const bool valido =
            controllo != nullptr && xmlSchemaValidateFile(controllo, uscita.c_str(), 0) == 0;
        if (controllo != nullptr) xmlSchemaFreeValidCtxt(controllo);
        if (xsd != nullptr) xmlSchemaFree(xsd);
        if (lettore != nullptr) xmlSchemaFreeParserCtxt(lettore);
        if (!valido) {
            stato.SkipWithError("file di pugixml non valido per lo schema");
            return;
        }
    }
}

// The file run's reads and writes of its archives, straight on SQLite.
void BM_LetturaSqlite(benchmark::State& stato) {
    const int lavoratori = static_cast<int>(stato.range(0));
    static std::map<int, std::unique_ptr<bench::RegistroIstruzioni>> registri;
    Installazione& inst = installazione(lavoratori);
    auto& registro = registri[lavoratori];
    const std::string copia = inst.cartella() + ".limite";
    if (registro == nullptr) {
        std::error_code e;
        std::filesystem::remove_all(copia, e);
        registro = std::make_unique<bench::RegistroIstruzioni>();
        // The steps of a large company go to a file on the disk; the archives the run touches
        // are copied as they were before it.
        registro->suFile(bench::cartellaDisco());
        registro->copiaAlPrimoUso(inst.cartella(), {copia});
        registro->avvia();
        const std::string file = inst.esegui();
        registro->ferma();
        // With KAL_BENCH_DETTAGLIO the statements the run stepped most are printed.
        if (std::getenv("KAL_BENCH_DETTAGLIO") != nullptr) registro->stampaPiuEseguite(12);
        if (file.empty()) {
            stato.SkipWithError("nessun file scritto");
            return;
        }
        std::filesystem::remove(file);
    }
    for (auto _ : stato) {
        long falliti = 0;
        stato.SetIterationTime(registro->riproduci(inst.cartella(), copia, true, falliti));
        stato.counters["falliti"] = static_cast<double>(falliti);
    }
    stato.counters["passi"] = static_cast<double>(registro->numeroPassi());
}

// The three of a size one after the other, the sizes in turn: 100 and 1,000 (10,000 too with
// KAL_BENCH_DIECIMILA).
void registraProve() {
    for (const int n : bench::dimensioni({100, 1000})) {
        for (auto [nome, prova] :
             {std::pair{"BM_GiroFile", &BM_GiroFile}, std::pair{"BM_Pugixml", &BM_Pugixml}})
            benchmark::RegisterBenchmark(nome, prova)
                ->Arg(n)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_LetturaSqlite", BM_LetturaSqlite)
            ->Arg(n)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (const int fine = bench::cartellaPropria("bench_invio"); fine >= 0) return fine;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The installation's data files (the UniEmens map) come from the source tree, unless the
    // caller names another.
    setenv("KAL_ORIGINE_SORGENTI", KAL_SORGENTI, 0);
    int argcQt = 1;
    char nome[] = "bench_invio";
    char* argvQt[] = {nome, nullptr};
    QApplication applicazione(argcQt, argvQt);
    bench::PromptSilenzioso prompt;
    base::impostaServizioMessaggi(&prompt);
    bench::ReportMuto report;
    ui::impostaPresentatoreReport(&report);
    registraProve();
    benchmark::Initialize(&argc, argv);
    RaccoltaTempi raccolta;
    benchmark::RunSpecifiedBenchmarks(&raccolta);
    auto& t = raccolta.tempi;
    std::printf("\nFile UniEmens (giro del file / pugixml da solo):\n");
    for (const int lavoratori : bench::dimensioni({100, 1000})) {
        const std::string numero = std::to_string(lavoratori);
        const char* n = numero.c_str();
        const std::string gi = "BM_GiroFile/" + numero;
        const std::string pu = "BM_Pugixml/" + numero;
        const std::string sq = "BM_LetturaSqlite/" + numero;
        if (denunce.count(lavoratori))
            std::printf("  %5s lavoratori: %ld denunce del mese, file di %ld byte\n", n,
                        denunce[lavoratori], byteFile[lavoratori]);
        if (t.count(gi) && t.count(pu) && t[pu] > 0)
            std::printf("  %5s lavoratori: %8.1f us/lavoratore contro %6.1f, rapporto %.2f\n", n,
                        t[gi] * 1e6 / lavoratori, t[pu] * 1e6 / lavoratori, t[gi] / t[pu]);
        if (t.count(gi) && t.count(pu) && t.count(sq) && t[pu] + t[sq] > 0)
            std::printf(
                "  %5s lavoratori: SQLite %6.1f + pugixml %6.1f us/lavoratore, rapporto %.2f\n", n,
                t[sq] * 1e6 / lavoratori, t[pu] * 1e6 / lavoratori, t[gi] / (t[pu] + t[sq]));
    }
    corrente.reset();
    benchmark::Shutdown();
    ui::impostaPresentatoreReport(nullptr);
    base::impostaServizioMessaggi(nullptr);
    return 0;
}
