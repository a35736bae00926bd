// The payslip engine for one company of 10, 100 and 1,000 employees (the sample installation's
// generated company of clerks, each with his base payslip of March 2024 as the generator writes
// it), against the limit of its storage:
// - each employee's stored payslip computed again from his current data ("DIP"), first on the
//   payslips as the generator left them (never computed by the engine: the fresh case), then again
//   (the recompute of payslips already computed once); DIP does not register the payslip, but it is
//   not a pure read either: it writes the holiday and leave ledger (feper) of the payslip;
// - the same computed again and registered over the stored one ("DIP2"), first over the payslip
//   the generator wrote, then over the one the engine registered (the recompute deletes the
//   registered payslip's calculation log and writes it anew);
// - the month's run over every employee of the same company without its stored payslips (the
//   batch of mode 2, as the front runs it), which computes and registers each clerk's payslip;
//   the leaver of the larger companies keeps his written payslip and gets none; then the same run
//   over the payslips it registered (the recompute: each computed again and registered in its
//   own place).
// The limit is the statements the engine stepped in the same pass of an identical company,
// recorded (to a file on the disk: a company of 10,000 steps millions), then replayed straight on
// SQLite over a copy of the archives as they were before the pass, with the record manager's
// settings and every statement prepared once, in two ways:
// - in one transaction per archive for the whole pass (the floor of the statements alone);
// - the honest limit, the one each goal is held against: for DIP and DIP2 each payslip as the
//   one user action it is (a transaction of its own on every archive it touches, so a fresh read
//   snapshot each payslip, and the archives opened where the pass opened them, their statements
//   prepared at their first step, within the clock); for the batch a commit wherever the batch
//   commits (once a payslip), as the batch's commit does it: every archive begun since is
//   committed, reads included, the next payslip reads from a fresh snapshot, and the archives
//   are opened where the batch opened them, within the clock. Goals, in processor time: DIP and
//   DIP2 within 2x, the batch within 1.5x, and a payslip of the companies past 1,000 within 15 % of
//   one of 1,000 (past 1,000, the batch's new payslips alone are measured, each company right
//   after the batch of a company of 1,000 measured again, which the 15 % is held against).
// Each pass is printed with its time per payslip (of the clock and of the
// processor, which a loaded machine leaves as it is), its ratio to the limit, its
// ratio to the smallest company measured in the same run (a payslip reads and writes only its
// own employee's records, so that ratio should stay near 1) and the queries per payslip that it
// stepped on SQLite, reads and writes apart, with the rows the reads went on to past their first
// (a walk over other employees' records shows there; none should grow with the company), and, for
// the largest company, the archives each pass writes with their writes per payslip: DIP2 and the
// batch write the payslip and its companions, the calculation log, the commit record
// (buscommit), feper and the company panel; DIP feper alone.
// With KAL_BENCH_FRONTE every payslip of DIP and DIP2, and the batch as a whole, run inside the
// change of the company made whole that the front opens around them (its lock, its run scope and
// its commit), as the front's program runs them.
// One payslip is computed before any pass in a company of its own, so that what the process
// loads once is in no mean. The payslips the engine could not compute to their end, or that the
// run did not register, are counted apart (their time is that of the steps up to the stop), so
// that a short road is never taken for speed; a run that registers other than the payslips left
// to it fails.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/lotto_busta.hpp"
#include "apps/busta_mese/registrazione_intera.hpp"
#include "bench/comune/cartella_propria.hpp"
#include "bench/comune/dimensioni.hpp"
#include "bench/comune/limite_sqlite.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"
#include "tools/generatore/azienda.hpp"

namespace {

using namespace kal;

// The passes, in the order they run over one company.
enum Passata {
    DipNuova,
    DipRicalcolo,
    Dip2Nuova,
    Dip2Ricalcolo,
    Lotto,
    LottoRicalcolo,
    NumeroPassate
};
constexpr const char* nomiPassate[NumeroPassate] = {"DIP (nuova)",
                                                    "DIP (ricalcolo)",
                                                    "DIP2 (prima registrazione)",
                                                    "DIP2 (ricalcolo di una busta registrata)",
                                                    "lotto (nuova)",
                                                    "lotto (ricalcolo delle buste registrate)"};

struct Misura {
    double msBusta = 0;    // the engine, per payslip
    double msLimite = 0;   // its statements straight on SQLite, per payslip
    double cpuBusta = 0;   // the same in processor time, which a loaded machine leaves as it is
    double cpuLimite = 0;
    // The honest limit, the one the goal is held against: for DIP and DIP2 each payslip replayed
    // as the one action it is (a fresh read snapshot on every archive it touches, begun and
    // committed within it, and the archives opened where the pass opened them, their statements
    // prepared at their first step); for the batch its statements with a commit of every
    // archive begun wherever the batch commits (once a payslip), the archives opened where the
    // batch opened them.
    double msOnesto = 0;
    double cpuOnesto = 0;
    double letture = 0;    // queries per payslip stepped on SQLite: reads
    double righe = 0;      // the rows the reads went on to past their first, per payslip
    double scritture = 0;  // and writes
    // Statements that failed on replay: a payslip's record is added and, when its key is taken,
    // rewritten, so the add fails on both sides.
    long falliti = 0;
    std::string scritti;  // the archives written, with their writes per payslip
    int buste = 0;        // payslips the pass took up (the batch: those it registered)
    int incomplete = 0;   // the payslips it did not compute to their end or did not register
};

struct Azienda {
    int dipendenti = 0;
    Misura passate[NumeroPassate];
    // Past 1,000 employees: the batch's new payslips of a company of 1,000 measured again just
    // before this company's, processor time per payslip (0 when not measured).
    double cpuMilleSubitoPrima = 0;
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

// The engine's messages and the front's lines go to a null device while a pass runs.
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

bool comeIlFronte() { return std::getenv("KAL_BENCH_FRONTE") != nullptr; }

// The statements being recorded, whose payslips' ends calcolaTutte marks.
bench::RegistroIstruzioni* registroInCorso = nullptr;

double millisecondi(std::chrono::steady_clock::time_point inizio) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio)
        .count();
}

// One operation over every employee: milliseconds in all (of the processor in `cpu`), with the
// payslips the engine did not compute to their end in `incomplete`.
double calcolaTutte(int dipendenti, const char* operazione, int& incomplete, double& cpu) {
    const Silenzio silenzio;
    incomplete = 0;
    const auto inizio = std::chrono::steady_clock::now();
    const double inizioCpu = bench::secondiProcessore();
    for (int n = 1; n <= dipendenti; ++n) {
        app::RichiestaBusta r{1, n, 2024, 3};
        r.operazione = operazione;
        if (registroInCorso != nullptr)
            registroInCorso->confini.push_back(registroInCorso->numeroPassi());
        if (!comeIlFronte()) {
            if (app::calcolaBustaMese(r, silenzio.nulla()) != 0) ++incomplete;
            continue;
        }
        app::RegistrazioneIntera registrazione(r.ditta, silenzio.nulla());
        const bool calcolata =
            registrazione.avviata() && app::calcolaBustaMese(r, silenzio.nulla()) == 0;
        if (!calcolata) registrazione.annulla();
        if (!calcolata || registrazione.consegna() != 0) ++incomplete;
    }
    cpu = (bench::secondiProcessore() - inizioCpu) * 1000.0;
    return millisecondi(inizio);
}

// The month's batch over every employee (mode 2), making the missing payslips or, with
// `ricalcolo`, computing the stored ones again: milliseconds in all, with the payslips
// registered and the employees left without one in `m`. False, with the reason on the standard
// error, when the run's answer is not 0 or it did not register exactly one payslip for each
// employee whose payslip the company left to the engine.
bool elaboraLotto(int dipendenti, bool ricalcolo, Misura& m, double& ms, double& cpu) {
    std::set<int> attesi;
    for (const generatore::Dipendente& d :
         generatore::aziendaGenerata(dipendenti, 0, true).dipendenti)
        if (d.bustaDalMotore) attesi.insert(d.persona.numero);
    app::EsitoLotto esito;
    {
        const Silenzio silenzio;
        const auto inizio = std::chrono::steady_clock::now();
        const double inizioCpu = bench::secondiProcessore();
        app::RichiestaLotto richiesta{1, 2024, 3, 2};
        richiesta.ricalcolo = ricalcolo;
        std::optional<app::RegistrazioneIntera> registrazione;
        if (comeIlFronte()) registrazione.emplace(richiesta.ditta, silenzio.nulla());
        esito = app::elaboraLottoMese(richiesta, silenzio.nulla());
        if (registrazione && (!registrazione->avviata() || registrazione->consegna() != 0))
            esito.consegnaFallita = true;
        cpu = (bench::secondiProcessore() - inizioCpu) * 1000.0;
        ms = millisecondi(inizio);
    }
    std::set<int> registrati;
    for (const app::BustaRegistrata& b : esito.registrate)
        registrati.insert(b.dipendente);
    m.buste = static_cast<int>(esito.registrate.size());
    m.incomplete = dipendenti - static_cast<int>(registrati.size());
    if (esito.risposta != 0 || esito.consegnaFallita || registrati != attesi ||
        esito.registrate.size() != registrati.size()) {
        std::fprintf(stderr,
                     "lotto di %d dipendenti: risposta %d, %d buste registrate, %zu attese\n",
                     dipendenti, esito.risposta, m.buste, attesi.size());
        return false;
    }
    return true;
}

// Runs one pass over the company of the current installation; milliseconds in all (of the
// processor in `cpu`).
double esegui(Passata p, int dipendenti, Misura& m, bool& lottoCompleto, double& cpu) {
    ::setenv("KAL_KALWEBMODE", "KALWEBMODE", 1);
    double ms = 0;
    if (p == Lotto || p == LottoRicalcolo) {
        lottoCompleto = elaboraLotto(dipendenti, p == LottoRicalcolo, m, ms, cpu) && lottoCompleto;
    } else {
        m.buste = dipendenti;
        ms = calcolaTutte(dipendenti, p == Dip2Nuova || p == Dip2Ricalcolo ? "DIP2" : "DIP",
                          m.incomplete, cpu);
    }
    ::unsetenv("KAL_KALWEBMODE");
    return ms;
}

// KAL_BENCH_PASSATE narrows the run to the passes it numbers ("0" DIP on fresh payslips, "4,5"
// the batch), for a profile of one of them; a pass measured needs the passes before it in its
// company, which run unmeasured. KAL_BENCH_SOLO_MOTORE leaves the limits out.
bool passataScelta(Passata p) {
    const char* d = std::getenv("KAL_BENCH_PASSATE");
    if (d == nullptr || *d == '\0') return true;
    for (const char* c = d; *c; ++c)
        if (*c - '0' == static_cast<int>(p)) return true;
    return false;
}
bool soloMotore() { return std::getenv("KAL_BENCH_SOLO_MOTORE") != nullptr; }

// Whether a pass of the company's group (first..last) is to be run at all.
bool gruppoScelto(Passata prima, Passata ultima) {
    for (int p = prima; p <= ultima; ++p)
        if (passataScelta(static_cast<Passata>(p))) return true;
    return false;
}

// KAL_BENCH_COPIA_ARCHIVI names a folder that keeps the company's archives as the passes left
// them, one subfolder per size and group of passes, to compare two builds record by record.
void copiaArchivi(const kal::testing::RadiceTemporanea& radice, int dipendenti,
                  const char* gruppo) {
    const char* copia = std::getenv("KAL_BENCH_COPIA_ARCHIVI");
    if (copia == nullptr || *copia == '\0') return;
    namespace fs = std::filesystem;
    const std::string destinazione =
        std::string(copia) + "/" + std::to_string(dipendenti) + "_" + gruppo;
    std::error_code e;
    fs::remove_all(destinazione, e);
    fs::create_directories(destinazione, e);
    fs::copy(radice.cartella(), destinazione, fs::copy_options::recursive, e);
}

// DIP and DIP2 are one payslip each, a user's action: their goals stand at 10, 100 and 1,000
// employees. A larger company is measured by the batch alone, whose cost per payslip should not
// grow with it.
bool dipMisurato(int dipendenti) {
    return dipendenti <= 1000 && gruppoScelto(DipNuova, Dip2Ricalcolo);
}

// The batch's recompute of a company past 1,000 is left out: its calculation log (about 260 KB
// a payslip) would be copied twice for the replays, more memory than a machine is asked for.
bool ricalcoloMisurato(int dipendenti) {
    return dipendenti <= 1000 && passataScelta(LottoRicalcolo);
}

// The batch's new payslips of a company of `dipendenti`, on a company of its own: processor time
// per payslip registered, or a negative value when the company could not be made.
double cpuLottoNuovo(int dipendenti, bool& lottoCompleto) {
    kal::testing::RadiceTemporanea radice;
    if (!preparaAzienda(radice, dipendenti, true)) return -1;
    Misura m;
    double cpu = 0;
    esegui(Lotto, dipendenti, m, lottoCompleto, cpu);
    return cpu / std::max(m.buste, 1);
}

// The engine's time of each pass, measured on a company of its own.
bool misuraMotore(int dipendenti, Azienda& a, bool& lottoCompleto) {
    if (dipMisurato(dipendenti)) {
        kal::testing::RadiceTemporanea radice;
        if (!preparaAzienda(radice, dipendenti)) return false;
        for (Passata p : {DipNuova, DipRicalcolo, Dip2Nuova, Dip2Ricalcolo}) {
            Misura& m = a.passate[p];
            double cpu = 0;
            m.msBusta = esegui(p, dipendenti, m, lottoCompleto, cpu) / dipendenti;
            m.cpuBusta = cpu / dipendenti;
            if (!gruppoScelto(static_cast<Passata>(p + 1), Dip2Ricalcolo)) break;
        }
        copiaArchivi(radice, dipendenti, "dip");
    }
    if (!gruppoScelto(Lotto, LottoRicalcolo)) return true;
    kal::testing::RadiceTemporanea radice;
    if (!preparaAzienda(radice, dipendenti, true)) return false;
    for (Passata p : {Lotto, LottoRicalcolo}) {
        Misura& m = a.passate[p];
        double cpu = 0;
        m.msBusta = esegui(p, dipendenti, m, lottoCompleto, cpu) / std::max(m.buste, 1);
        m.cpuBusta = cpu / std::max(m.buste, 1);
        if (!ricalcoloMisurato(dipendenti)) break;
    }
    copiaArchivi(radice, dipendenti, "lotto");
    return true;
}

// One pass recorded on an identical company and its statements replayed on a copy of the
// archives as they were before it.
void misuraLimite(const kal::testing::RadiceTemporanea& radice, Passata p, int dipendenti,
                  Misura& m) {
    namespace fs = std::filesystem;
    const std::string copia = radice.cartella() + ".limite";
    const std::string copiaBusta = radice.cartella() + ".limite_busta";
    std::error_code e;
    for (const std::string& c : {copia, copiaBusta})
        fs::remove_all(c, e);
    bench::RegistroIstruzioni registro;
    // The archives the pass touches, as they were before it, for the two replays.
    registro.copiaAlPrimoUso(radice.cartella(), {copia, copiaBusta});
    // The steps of a company of thousands would not fit in memory: they go to a file on the disk.
    registro.suFile(bench::cartellaDisco());
    Misura registrata;
    bool completo = true;
    double cpu = 0;
    registro.avvia();
    registroInCorso = &registro;
    esegui(p, dipendenti, registrata, completo, cpu);
    registroInCorso = nullptr;
    registro.ferma();
    const bool lotto = p == Lotto || p == LottoRicalcolo;
    std::vector<size_t> confini;
    // A payslip of DIP and DIP2 is one action, from its start to the next one's; the batch
    // commits once a payslip, where the record manager commits every connection: in both the
    // replay's unit is one action, whose transactions (reads included) end at its end.
    confini.swap(lotto ? registro.consegne : registro.confini);
    registro.confini.clear();
    // With KAL_BENCH_DETTAGLIO the statements the pass stepped most are printed.
    if (std::getenv("KAL_BENCH_DETTAGLIO") != nullptr) {
        std::fprintf(stderr, "%s, %d dipendenti: %zu passi, %zu azioni, %zu aperture\n",
                     nomiPassate[p], dipendenti, registro.numeroPassi(), confini.size(),
                     registro.aperture.size());
        registro.stampaPiuEseguite(15);
    }
    const int buste = std::max(lotto ? registrata.buste : dipendenti, 1);
    long letture = 0, righe = 0, scritture = 0;
    std::map<std::string, long> perArchivio;
    registro.perOgniPasso([&](const bench::PassoRegistrato& passo) {
        if (passo.prosegue) {
            ++righe;
            return;
        }
        const std::string& testo = registro.testi[static_cast<size_t>(passo.istruzione)];
        if (testo.compare(0, 6, "SELECT") == 0) {
            ++letture;
        } else {
            ++scritture;
            ++perArchivio
                [fs::path(registro.archivi[static_cast<size_t>(passo.archivio)]).stem().string()];
        }
    });
    m.letture = static_cast<double>(letture) / buste;
    m.righe = static_cast<double>(righe) / buste;
    m.scritture = static_cast<double>(scritture) / buste;
    m.scritti.clear();
    for (const auto& [archivio, n] : perArchivio) {
        char testo[64];
        std::snprintf(testo, sizeof testo, "%s%s %.1f", m.scritti.empty() ? "" : ", ",
                      archivio.c_str(), static_cast<double>(n) / buste);
        m.scritti += testo;
    }
    // Past 1,000 employees the floor in one transaction is left out: its log would grow by the
    // whole pass (gigabytes of calculation log) beside the archives.
    if (dipendenti <= 1000) {
        m.msLimite = registro.riproduci(radice.cartella(), copia, bench::Transazioni::UnaPerCorsa,
                                        m.falliti) *
                     1000.0 / buste;
        m.cpuLimite = registro.secondiCpu * 1000.0 / buste;
    }
    // Each copy goes as soon as its replay is done: a large company's copies are large.
    fs::remove_all(copia, e);
    if (!confini.empty()) {
        registro.confini = std::move(confini);
        long falliti = 0;
        m.msOnesto = registro.riproduci(radice.cartella(), copiaBusta,
                                        bench::Transazioni::PerAzione, falliti) *
                     1000.0 / buste;
        if (dipendenti > 1000) m.falliti = falliti;
        m.cpuOnesto = registro.secondiCpu * 1000.0 / buste;
    }
    fs::remove_all(copia, e);
    fs::remove_all(copiaBusta, e);
}

bool misuraLimiti(int dipendenti, Azienda& a) {
    if (dipMisurato(dipendenti)) {
        kal::testing::RadiceTemporanea radice;
        if (!preparaAzienda(radice, dipendenti)) return false;
        for (Passata p : {DipNuova, DipRicalcolo, Dip2Nuova, Dip2Ricalcolo}) {
            misuraLimite(radice, p, dipendenti, a.passate[p]);
            if (!gruppoScelto(static_cast<Passata>(p + 1), Dip2Ricalcolo)) break;
        }
    }
    if (!gruppoScelto(Lotto, LottoRicalcolo)) return true;
    kal::testing::RadiceTemporanea radice;
    if (!preparaAzienda(radice, dipendenti, true)) return false;
    for (Passata p : {Lotto, LottoRicalcolo}) {
        misuraLimite(radice, p, dipendenti, a.passate[p]);
        if (!ricalcoloMisurato(dipendenti)) break;
    }
    return true;
}

// What the process loads once (the tables, the libraries, the statements' first preparation)
// goes with a payslip that no pass counts. DIP holds that payslip's writes unsaved, under the
// company's number and the payslip's key, until an operation on the same payslip makes them:
// DIP2 registers it while its installation still stands, so that no measured pass of a company
// of the same number first writes what was held into a folder that is gone.
bool primaBusta() {
    kal::testing::RadiceTemporanea radice;
    if (!preparaAzienda(radice, 10)) return false;
    Misura m;
    bool completo = true;
    double cpu = 0;
    esegui(DipNuova, 1, m, completo, cpu);
    esegui(Dip2Nuova, 1, m, completo, cpu);
    return true;
}

std::vector<int> dimensioni() {
    // KAL_BENCH_DIPENDENTI narrows the run to the sizes it lists ("10,100"); KAL_BENCH_DIECIMILA
    // adds 10,000 to the three.
    std::vector<int> v;
    if (const char* d = std::getenv("KAL_BENCH_DIPENDENTI"); d != nullptr && *d) {
        for (const char* p = d; *p;) {
            char* fine = nullptr;
            const long n = std::strtol(p, &fine, 10);
            if (fine == p) break;
            if (n > 0) v.push_back(static_cast<int>(n));
            p = *fine == ',' ? fine + 1 : fine;
        }
    }
    if (v.empty()) v = bench::dimensioni({10, 100, 1000});
    return v;
}

}  // namespace

int main() {
    if (const int fine = bench::cartellaPropria("bench_buste"); fine >= 0) return fine;
    if (!primaBusta()) {
        std::fprintf(stderr, "azienda della prima busta non preparata\n");
        return 1;
    }
    std::vector<Azienda> aziende;
    bool lottiCompleti = true;
    for (const int dipendenti : dimensioni()) {
        Azienda a;
        a.dipendenti = dipendenti;
        // A company past 1,000 is measured minutes after the company of 1,000 (its limits run
        // in between), while the other work of a shared machine changes what a processor second
        // buys: its batch is held against a company of 1,000 measured again just before it.
        if (dipendenti > 1000 && passataScelta(Lotto)) {
            a.cpuMilleSubitoPrima = cpuLottoNuovo(1000, lottiCompleti);
            if (a.cpuMilleSubitoPrima < 0) {
                std::fprintf(stderr, "azienda di 1000 dipendenti non preparata\n");
                return 1;
            }
        }
        if (!misuraMotore(dipendenti, a, lottiCompleti) ||
            (!soloMotore() && !misuraLimiti(dipendenti, a))) {
            std::fprintf(stderr, "azienda di %d dipendenti non preparata\n", dipendenti);
            return 1;
        }
        aziende.push_back(a);
    }
    const Azienda& base = aziende.front();
    for (int p = 0; p < NumeroPassate; ++p) {
        if (!passataScelta(static_cast<Passata>(p))) continue;
        std::printf("\n%s\n%10s %10s %10s %8s %8s %9s %9s %10s %8s %12s %9s %9s %8s\n",
                    nomiPassate[p], "dipendenti", "ms/busta", "SQLite ms", "motore/", "rapporto",
                    "letture", "righe", "scritture", "falliti", "incomplete", "CPU ms", "CPU SQL",
                    "CPU");
        std::printf("%10s %10s %10s %8s %8s %9s %9s %10s %8s %12s %9s %9s %8s\n", "", "", "",
                    "SQLite", "dimens.", "/busta", "/busta", "/busta", "", "", "/busta", "/busta",
                    "rapporto");
        for (const Azienda& a : aziende) {
            const Misura& m = a.passate[p];
            if (m.buste == 0) continue;
            std::printf(
                "%10d %10.3f %10.3f %8.2f %8.2f %9.1f %9.1f %10.1f %8ld %6d/%-5d %9.3f %9.3f "
                "%8.2f\n",
                a.dipendenti, m.msBusta, m.msLimite, m.msLimite > 0 ? m.msBusta / m.msLimite : 0.0,
                m.msBusta / base.passate[p].msBusta, m.letture, m.righe, m.scritture, m.falliti,
                m.incomplete, m.buste, m.cpuBusta, m.cpuLimite,
                m.cpuLimite > 0 ? m.cpuBusta / m.cpuLimite : 0.0);
        }
        // The honest limit and the goal held against it, in processor time, which the other
        // work of a loaded machine leaves as it is.
        const bool lotto = p == Lotto || p == LottoRicalcolo;
        const double obiettivo = lotto ? 1.5 : 2.0;
        for (const Azienda& a : aziende) {
            const Misura& m = a.passate[p];
            if (m.cpuOnesto <= 0) continue;
            const double rapporto = m.cpuBusta / m.cpuOnesto;
            std::printf(
                "  %d dipendenti, limite %s: %.3f ms/busta, CPU %.3f ms/busta; "
                "motore/limite %.2f, CPU %.2f (obiettivo %.1f: %s)\n",
                a.dipendenti,
                lotto ? "con una consegna per busta, come il lotto"
                      : "per azione (una transazione per busta su ogni archivio, gli "
                        "archivi aperti dove li apre)",
                m.msOnesto, m.cpuOnesto, m.msBusta / m.msOnesto, rapporto, obiettivo,
                rapporto <= obiettivo ? "raggiunto" : "mancato");
        }
        // What a payslip costs in the largest companies against the company of 1,000, which
        // should stay flat (within 15 %).
        const auto mille = std::find_if(aziende.begin(), aziende.end(),
                                        [](const Azienda& a) { return a.dipendenti == 1000; });
        for (const Azienda& a : aziende) {
            if (a.dipendenti <= 1000 || a.passate[p].buste == 0) continue;
            if (p == Lotto && a.cpuMilleSubitoPrima > 0) {
                // The goal is held against the company of 1,000 measured just before; the one
                // measured at the start of the run is shown beside it.
                const double rapporto = a.passate[p].cpuBusta / a.cpuMilleSubitoPrima;
                std::printf(
                    "  %d dipendenti contro 1000 misurati subito prima (CPU %.3f ms/busta): "
                    "CPU per busta %.2f (entro 1.15: %s)",
                    a.dipendenti, a.cpuMilleSubitoPrima, rapporto, rapporto <= 1.15 ? "si" : "no");
                if (mille != aziende.end() && mille->passate[p].cpuBusta > 0)
                    std::printf("; contro i 1000 dell'inizio %.2f",
                                a.passate[p].cpuBusta / mille->passate[p].cpuBusta);
                std::printf("\n");
                continue;
            }
            if (mille == aziende.end()) continue;
            const double rapporto = a.passate[p].cpuBusta / mille->passate[p].cpuBusta;
            std::printf("  %d dipendenti contro 1000: CPU per busta %.2f (entro 1.15: %s)\n",
                        a.dipendenti, rapporto, rapporto <= 1.15 ? "si" : "no");
        }
        const auto ultima = std::find_if(aziende.rbegin(), aziende.rend(),
                                         [p](const Azienda& a) { return a.passate[p].buste > 0; });
        if (ultima != aziende.rend())
            std::printf(
                "  scrive per busta (%d dipendenti): %s\n", ultima->dipendenti,
                ultima->passate[p].scritti.empty() ? "niente" : ultima->passate[p].scritti.c_str());
    }
    return lottiCompleti ? 0 : 1;
}
