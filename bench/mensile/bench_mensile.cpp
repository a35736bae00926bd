// The monthly computation of one company of 10, 100 and 1,000 employees, each with one base
// payslip of the month. The time per worker is printed for every size, with its ratio to the
// smallest size measured in the same run: the person loop reads, builds and writes each worker's
// records on its own, so the ratio should stay near 1.
//
// Against it, the limit of the storage: the statements one run stepped, replayed straight on
// SQLite over a copy of the archives as they were before it, in one transaction per archive for
// the whole run and in one per statement.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/comune/limite_sqlite.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/record.hpp"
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

// The sample's company 0001 with `dipendenti` employees, each with his base payslip of March
// 2024, and the selection list of the run; false when an archive could not be written.
bool generaAzienda(const testing::RadiceTemporanea& radice, int dipendenti) {
    generatore::Azienda azienda;
    for (int n = 1; n <= dipendenti; ++n)
        azienda.dipendenti.push_back(
            {{n, fmt::format("COGNOME{:05d}", n), "NOME", generatore::codiceFiscaleLavoratore(n)},
             3});
    int esito = generatore::creaAzienda(azienda);
    // The payroll's causals: none.
    esito |= generatore::scriviArchivio("/usr/pag/base/causa", pds::causa::tracciato, {});
    std::ofstream(radice.home() + "/ditte.sel") << "1\n";
    return esito == 0;
}

// The run's parameters as the desk hands them over: the options record of the monthly job, blank
// but for the declaration kind "D", the period March 2024 and the company.
pds::Record parametriMarzo2024() {
    namespace m = pds::lavmente;
    pds::Record r(m::tracciato, std::string(static_cast<std::size_t>(m::tracciato.lunghezza), ' '));
    r.setTesto(m::TMPTIPCE, "D");
    r.setIntero(m::TMPANNO, 2024);
    r.setIntero(m::TMPMESE, 3);
    r.setIntero(m::TMPCODAZ, 1);
    return r;
}

std::map<int, double> secondiPerLavoratore;

// The report lines are not kept.
void nessunaRiga(const char*, int) {}

void CalcoloMensile(benchmark::State& stato) {
    const int dipendenti = static_cast<int>(stato.range(0));
    testing::RadiceTemporanea radice(true);
    PromptSilenzioso prompt;
    base::impostaServizioMessaggi(&prompt);
    if (!generaAzienda(radice, dipendenti)) {
        base::impostaServizioMessaggi(nullptr);
        stato.SkipWithError("azienda non generata");
        return;
    }
    const std::string selezione = radice.home() + "/ditte.sel";
    double totale = 0;
    for (auto _ : stato) {
        pds::Record par = parametriMarzo2024();
        int32_t contatore = 0;
        const auto inizio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(filing::fnCalcoloMensilizzazione(
            par.dati(), 1, selezione.c_str(), 0, "", 0, &contatore, &nessunaRiga, 0));
        totale += std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    }
    base::impostaServizioMessaggi(nullptr);
    const double perLavoratore = totale / static_cast<double>(stato.iterations()) / dipendenti;
    secondiPerLavoratore[dipendenti] = perLavoratore;
    stato.counters["ms_per_lavoratore"] = perLavoratore * 1000.0;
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
    testing::RadiceTemporanea radice(true);
    PromptSilenzioso prompt;
    base::impostaServizioMessaggi(&prompt);
    if (!generaAzienda(radice, dipendenti)) {
        base::impostaServizioMessaggi(nullptr);
        return;
    }
    const std::string copie[] = {radice.cartella() + ".limite1", radice.cartella() + ".limite2"};
    std::error_code e;
    for (const std::string& c : copie) {
        fs::remove_all(c, e);
        fs::copy(radice.cartella(), c, fs::copy_options::recursive, e);
    }
    const std::string selezione = radice.home() + "/ditte.sel";
    bench::RegistroIstruzioni registro;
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
    l.passi = registro.passi.size();
    for (const std::string& c : copie)
        fs::remove_all(c, e);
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
    std::printf("\nThe same statements straight on SQLite (steps per worker; failed steps):\n");
    for (const auto& [dipendenti, l] : limiti) {
        const double run = secondiPerLavoratore[dipendenti];
        std::printf(
            "  %5d employees: %6zu steps, one transaction per run %7.3f ms per worker (run / "
            "limit %.2f), one per statement %7.3f ms (run / limit %.2f); %ld failed\n",
            dipendenti, l.passi / static_cast<size_t>(dipendenti), l.unaTransazione * 1000.0,
            run / l.unaTransazione, l.perIstruzione * 1000.0, run / l.perIstruzione, l.falliti);
    }
    return 0;
}
