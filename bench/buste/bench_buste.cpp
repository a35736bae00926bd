// Payslips per second of the payslip engine for one company of 10, 100 and 1,000 employees (the
// sample installation's generated company of clerks):
// - each employee's stored March 2024 payslip computed again from his current data ("DIP": read,
//   computed, nothing written), then computed again and registered over the stored one ("DIP2");
// - the month's run over every employee of the same company without its stored payslips (the
//   batch of mode 2, as the front runs it), which computes and registers each clerk's payslip;
//   the leaver of the larger companies keeps his written payslip and gets none.
// Every size is printed with its time per payslip and its ratio to the smallest size measured in
// the same run: a payslip reads and writes only its own employee's records, so the ratio should
// stay near 1. The payslips the engine could not compute to their end, or that the run did not
// register, are counted apart (their time is that of the steps up to the stop), so that a short
// road is never taken for speed; a run that registers other than the payslips left to it fails.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/lotto_busta.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"
#include "tools/generatore/azienda.hpp"

namespace {

using namespace kal;

struct Misura {
    int dipendenti = 0;
    double msDip = 0;
    double msDip2 = 0;
    int incompleteDip = 0;
    int incompleteDip2 = 0;
    // The batch: milliseconds per registered payslip, the payslips registered and the employees
    // without one.
    double msLotto = 0;
    int registrate = 0;
    int nonRegistrate = 0;
};

// The sample installation (its 2024 tables, calendar and code tables) with a generated company of
// `dipendenti` clerks, each with his base payslip of March 2024. False when it could not be made.
// With `busteDalMotore` the month's payslips but the leaver's are not written.
bool preparaAzienda(const kal::testing::RadiceTemporanea& radice, int dipendenti,
                    bool busteDalMotore = false) {
    return strumenti::creaInstallazioneEsempio(radice.cartella() + "/campione", dipendenti, 0,
                                               busteDalMotore
                                                   ? strumenti::BusteEsempio::DaCalcolare
                                                   : strumenti::BusteEsempio::Calcolate) == 0;
}

// The engine's messages and the front's lines go to a null device while a measure runs.
class Silenzio {
  public:
    Silenzio() : nulla_(std::fopen("/dev/null", "w")) {
        std::fflush(stdout);
        salvato_ = ::dup(::fileno(stdout));
        ::dup2(::fileno(nulla_), ::fileno(stdout));
    }
    ~Silenzio() {
        std::fflush(stdout);
        ::dup2(salvato_, ::fileno(stdout));
        ::close(salvato_);
        std::fclose(nulla_);
    }
    Silenzio(const Silenzio&) = delete;
    Silenzio& operator=(const Silenzio&) = delete;
    std::FILE* nulla() const { return nulla_; }

  private:
    std::FILE* nulla_;
    int salvato_ = -1;
};

double millisecondi(std::chrono::steady_clock::time_point inizio) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio)
        .count();
}

// Milliseconds per payslip of one operation over every employee; `incomplete` counts the payslips
// the engine did not compute to their end.
double calcolaTutte(int dipendenti, const char* operazione, int& incomplete) {
    const Silenzio silenzio;
    incomplete = 0;
    const auto inizio = std::chrono::steady_clock::now();
    for (int n = 1; n <= dipendenti; ++n) {
        app::RichiestaBusta r{1, n, 2024, 3};
        r.operazione = operazione;
        if (app::calcolaBustaMese(r, silenzio.nulla()) != 0) ++incomplete;
    }
    return millisecondi(inizio) / dipendenti;
}

// The month's batch over every employee (mode 2): milliseconds per registered payslip, with the
// payslips registered and the employees left without one in `m`. False, with the reason on the
// standard error, when the run's answer is not 0 or it did not register exactly one payslip for
// each employee whose payslip the company left to the engine.
bool elaboraLotto(int dipendenti, Misura& m) {
    std::set<int> attesi;
    for (const generatore::Dipendente& d :
         generatore::aziendaGenerata(dipendenti, 0, true).dipendenti)
        if (d.bustaDalMotore) attesi.insert(d.persona.numero);
    app::EsitoLotto esito;
    double ms = 0;
    {
        const Silenzio silenzio;
        const auto inizio = std::chrono::steady_clock::now();
        esito = app::elaboraLottoMese({1, 2024, 3, 2}, silenzio.nulla());
        ms = millisecondi(inizio);
    }
    std::set<int> registrati;
    for (const app::BustaRegistrata& b : esito.registrate)
        registrati.insert(b.dipendente);
    m.registrate = static_cast<int>(esito.registrate.size());
    m.nonRegistrate = dipendenti - static_cast<int>(registrati.size());
    m.msLotto = ms / std::max(m.registrate, 1);
    if (esito.risposta != 0 || registrati != attesi ||
        esito.registrate.size() != registrati.size()) {
        std::fprintf(stderr,
                     "lotto di %d dipendenti: risposta %d, %d buste registrate, %zu attese\n",
                     dipendenti, esito.risposta, m.registrate, attesi.size());
        return false;
    }
    return true;
}

}  // namespace

int main() {
    std::vector<Misura> misure;
    bool lottiCompleti = true;
    for (const int dipendenti : {10, 100, 1000}) {
        Misura m;
        m.dipendenti = dipendenti;
        {
            kal::testing::RadiceTemporanea radice;
            if (!preparaAzienda(radice, dipendenti)) {
                std::fprintf(stderr, "azienda di %d dipendenti non preparata\n", dipendenti);
                return 1;
            }
            ::setenv("KAL_KALWEBMODE", "KALWEBMODE", 1);
            m.msDip = calcolaTutte(dipendenti, "DIP", m.incompleteDip);
            m.msDip2 = calcolaTutte(dipendenti, "DIP2", m.incompleteDip2);
            ::unsetenv("KAL_KALWEBMODE");
        }
        {
            kal::testing::RadiceTemporanea radice;
            if (!preparaAzienda(radice, dipendenti, true)) {
                std::fprintf(stderr, "azienda di %d dipendenti senza buste non preparata\n",
                             dipendenti);
                return 1;
            }
            ::setenv("KAL_KALWEBMODE", "KALWEBMODE", 1);
            lottiCompleti = elaboraLotto(dipendenti, m) && lottiCompleti;
            ::unsetenv("KAL_KALWEBMODE");
        }
        misure.push_back(m);
    }
    const Misura& base = misure.front();
    std::printf("%10s %14s %10s %8s %14s %10s %8s %12s\n", "dipendenti", "DIP ms/busta", "buste/s",
                "rapporto", "DIP2 ms/busta", "buste/s", "rapporto", "incomplete");
    for (const Misura& m : misure)
        std::printf("%10d %14.3f %10.1f %8.2f %14.3f %10.1f %8.2f %6d/%-5d\n", m.dipendenti,
                    m.msDip, 1000.0 / m.msDip, m.msDip / base.msDip, m.msDip2, 1000.0 / m.msDip2,
                    m.msDip2 / base.msDip2, m.incompleteDip, m.incompleteDip2);
    std::printf("\n%10s %14s %10s %8s %11s %14s\n", "dipendenti", "lotto ms/busta", "buste/s",
                "rapporto", "registrate", "non registrate");
    for (const Misura& m : misure)
        std::printf("%10d %14.3f %10.1f %8.2f %11d %14d\n", m.dipendenti, m.msLotto,
                    1000.0 / m.msLotto, m.msLotto / base.msLotto, m.registrate, m.nonRegistrate);
    return lottiCompleti ? 0 : 1;
}
