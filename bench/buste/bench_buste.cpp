// Payslips per second of the payslip engine for one company of 10, 100 and 1,000 employees (the
// sample installation's generated company of clerks): each
// employee's stored March 2024 payslip is computed again from his current data ("DIP": read,
// computed, nothing written), then computed again and registered over the stored one ("DIP2").
// Every size is printed with its time per payslip and its ratio to the smallest size measured in
// the same run: a payslip reads and writes only its own employee's records, so the ratio should
// stay near 1. The payslips the engine could not compute to their end are counted apart (their
// time is that of the steps up to the stop), so that a short road is never taken for speed.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;

struct Misura {
    int dipendenti = 0;
    double msDip = 0;
    double msDip2 = 0;
    int incompleteDip = 0;
    int incompleteDip2 = 0;
};

// The sample installation (its 2024 tables, calendar and code tables) with a generated company of
// `dipendenti` clerks, each with his base payslip of March 2024. False when it could not be made.
bool preparaAzienda(const kal::testing::RadiceTemporanea& radice, int dipendenti) {
    return strumenti::creaInstallazioneEsempio(radice.cartella() + "/campione", dipendenti) == 0;
}

// Milliseconds per payslip of one operation over every employee; `incomplete` counts the payslips
// the engine did not compute to their end. The engine's messages go to a null device.
double calcolaTutte(int dipendenti, const char* operazione, int& incomplete) {
    std::FILE* nulla = std::fopen("/dev/null", "w");
    std::fflush(stdout);
    const int salvato = ::dup(::fileno(stdout));
    ::dup2(::fileno(nulla), ::fileno(stdout));
    incomplete = 0;
    const auto inizio = std::chrono::steady_clock::now();
    for (int n = 1; n <= dipendenti; ++n) {
        app::RichiestaBusta r{1, n, 2024, 3};
        r.operazione = operazione;
        if (app::calcolaBustaMese(r, nulla) != 0) ++incomplete;
    }
    const auto fine = std::chrono::steady_clock::now();
    std::fflush(stdout);
    ::dup2(salvato, ::fileno(stdout));
    ::close(salvato);
    std::fclose(nulla);
    return std::chrono::duration<double, std::milli>(fine - inizio).count() / dipendenti;
}

}  // namespace

int main() {
    std::vector<Misura> misure;
    for (const int dipendenti : {10, 100, 1000}) {
        kal::testing::RadiceTemporanea radice;
        if (!preparaAzienda(radice, dipendenti)) {
            std::fprintf(stderr, "azienda di %d dipendenti non preparata\n", dipendenti);
            return 1;
        }
        ::setenv("KAL_KALWEBMODE", "KALWEBMODE", 1);
        Misura m;
        m.dipendenti = dipendenti;
        m.msDip = calcolaTutte(dipendenti, "DIP", m.incompleteDip);
        m.msDip2 = calcolaTutte(dipendenti, "DIP2", m.incompleteDip2);
        ::unsetenv("KAL_KALWEBMODE");
        misure.push_back(m);
    }
    const Misura& base = misure.front();
    std::printf("%10s %14s %10s %8s %14s %10s %8s %12s\n", "dipendenti", "DIP ms/busta", "buste/s",
                "rapporto", "DIP2 ms/busta", "buste/s", "rapporto", "incomplete");
    for (const Misura& m : misure)
        std::printf("%10d %14.3f %10.1f %8.2f %14.3f %10.1f %8.2f %6d/%-5d\n", m.dipendenti,
                    m.msDip, 1000.0 / m.msDip, m.msDip / base.msDip, m.msDip2, 1000.0 / m.msDip2,
                    m.msDip2 / base.msDip2, m.incompleteDip, m.incompleteDip2);
    return 0;
}
