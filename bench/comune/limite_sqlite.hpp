#pragma once
// The limit of a run on its storage: the statements the record manager stepped during the run,
// recorded with their values, then replayed straight on SQLite (the same settings, every statement
// prepared once) over a copy of the archives as they were before the run.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace kal::bench {

// The processor time of the process so far, in seconds.
double secondiProcessore();

struct ValoreRegistrato {
    int numero = 0;  // the parameter's number (?N)
    bool blob = false;
    std::string byte;  // a blob's bytes
    int64_t intero = 0;
};

struct PassoRegistrato {
    int archivio = 0;    // index in RegistroIstruzioni::archivi
    int istruzione = 0;  // index in RegistroIstruzioni::testi
    bool prosegue = false;
    std::vector<ValoreRegistrato> valori;
};

// How a replay groups its statements in transactions.
enum class Transazioni {
    // Each statement on its own.
    PerIstruzione,
    // One per archive for the whole run; at each boundary of `confini` the archives written since
    // the last are committed and begun again.
    UnaPerCorsa,
    // Each unit of work (between two boundaries of `confini`) one user action: a transaction of
    // its own on every archive it touches, begun at its first statement there and committed at
    // the unit's end (a fresh read snapshot per unit), and the archives the run opened opened
    // where it opened them, their statements prepared at their first step, within the clock.
    PerAzione,
};

class RegistroIstruzioni {
  public:
    RegistroIstruzioni() = default;
    ~RegistroIstruzioni();
    RegistroIstruzioni(const RegistroIstruzioni&) = delete;
    RegistroIstruzioni& operator=(const RegistroIstruzioni&) = delete;

    // The steps are kept in a file of `cartella` instead of memory (a run over thousands of
    // employees steps millions of statements): the file is unlinked at once, so that nothing
    // stays on the disk after the process, however it ends. Before `avvia`; false when the file
    // could not be made (the steps then stay in memory).
    bool suFile(const std::string& cartella);

    // Each archive below `radiceRun` is copied below each of `copie` (its database and its log,
    // to the same place below the copy) at the run's first step on it, before the step:
    // the copy the replay needs of the archives as they were before the run, without copying the
    // archives the run never touches. Before `avvia`.
    void copiaAlPrimoUso(const std::string& radiceRun, std::vector<std::string> copie);

    // Records the statements of the record manager from now until `ferma`.
    void avvia();
    void ferma();

    std::vector<std::string> archivi;  // the .dat files, as the run named them
    // The tables and indexes of each archive as the run first stepped on it, so that the replay
    // can build a work archive that the run built and deleted again.
    std::vector<std::vector<std::string>> schemi;
    std::vector<std::string> testi;    // the statements' SQL
    // The steps, when kept in memory (see `suFile`); `perOgniPasso` reads them wherever they are.
    std::vector<PassoRegistrato> passi;
    // Where the run's units of work end, each as the number of steps recorded before its end
    // (a payslip saved is committed on its own). None: one transaction for the whole run.
    std::vector<size_t> confini;
    // Where the run committed every connection of the process, as numbers of steps before it.
    std::vector<size_t> consegne;
    // Where the record manager opened a connection to an archive: the number of steps before it
    // and the archive.
    std::vector<std::pair<size_t, int>> aperture;

    size_t numeroPassi() const { return numeroPassi_; }
    // Calls `f` on every step in order.
    template <class F>
    void perOgniPasso(F f) const {
        size_t letti = 0;
        const std::vector<PassoRegistrato>* blocco = nullptr;
        while (prossimoBlocco(letti, blocco))
            for (const PassoRegistrato& p : *blocco)
                f(p);
    }

    // Replays the steps on the archives below `radiceCopia`, whose files stand where the run's
    // stood below `radiceRun`: an archive that is not in the copy (a work archive the run built)
    // is built empty with the tables and indexes the run found in it.
    // Seconds taken; the steps that failed are counted in `falliti`.
    double riproduci(const std::string& radiceRun, const std::string& radiceCopia, Transazioni modo,
                     long& falliti) const;
    double riproduci(const std::string& radiceRun, const std::string& radiceCopia,
                     bool unaTransazione, long& falliti) const {
        return riproduci(radiceRun, radiceCopia,
                         unaTransazione ? Transazioni::UnaPerCorsa : Transazioni::PerIstruzione,
                         falliti);
    }
    // The processor time of the last replay, in seconds (on a loaded machine the one to trust).
    mutable double secondiCpu = 0;
    // What the last replay took, before its clock started, to open the archives with the record
    // manager's settings and prepare its statements once (of the clock and of the processor):
    // work a run does once for each archive it opens, which the replay's clock leaves out.
    mutable double secondiApertura = 0;
    mutable double secondiCpuApertura = 0;

    // Prints on the standard error the `quanti` statements stepped most, each with its archive
    // and its steps (queries and the rows they went on to).
    void stampaPiuEseguite(size_t quanti) const;

    // One step the record manager is about to take.
    void registra(sqlite3_stmt* istruzione, bool prosegue);
    // A connection the record manager opened to an archive, or a commit of them all.
    void registraEvento(bool apertura, const char* file);

  private:
    int indiceArchivio(const std::string& file);
    void copiaPrimoUso(const std::string& file) const;
    void scriviPasso(const PassoRegistrato& p);
    // The next block of steps from the `letti` already read: false past the last. A block ends
    // only before a new query, so that the values a query bound stay in memory while its rows
    // are stepped.
    bool prossimoBlocco(size_t& letti, const std::vector<PassoRegistrato>*& blocco) const;

    std::map<std::string, int> indiceArchivi_, indiceTesti_;
    std::vector<char> schemaLetto_;
    std::string radicePrimoUso_;
    std::vector<std::string> copiePrimoUso_;
    size_t numeroPassi_ = 0;
    std::FILE* file_ = nullptr;
    mutable std::vector<PassoRegistrato> blocco_;
    mutable PassoRegistrato sospeso_;
    mutable bool haSospeso_ = false;
};

}  // namespace kal::bench
