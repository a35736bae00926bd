#pragma once
// The limit of a run on its storage: the statements the record manager stepped during the run,
// recorded with their values, then replayed straight on SQLite (the same settings, every statement
// prepared once) over a copy of the archives as they were before the run.

#include <cstdint>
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

class RegistroIstruzioni {
  public:
    // Records the statements of the record manager from now until `ferma`.
    void avvia();
    void ferma();

    std::vector<std::string> archivi;  // the .dat files, as the run named them
    // The tables and indexes of each archive as the run first stepped on it, so that the replay
    // can build a work archive that the run built and deleted again.
    std::vector<std::vector<std::string>> schemi;
    std::vector<std::string> testi;    // the statements' SQL
    std::vector<PassoRegistrato> passi;
    // Where the run's units of work end, each as the number of steps recorded before its end
    // (a payslip saved is committed on its own): a replay in one transaction per archive commits
    // them all there and begins again, as the run must. None: one transaction for the whole run.
    std::vector<size_t> confini;

    // Replays the steps on the archives below `radiceCopia`, whose files stand where the run's
    // stood below `radiceRun`: an archive that is not in the copy (a work archive the run built)
    // is built empty with the tables and indexes the run found in it.
    // In one transaction per archive for the whole run, or one per statement. Seconds taken; the
    // steps that failed are counted in `falliti`.
    double riproduci(const std::string& radiceRun, const std::string& radiceCopia,
                     bool unaTransazione, long& falliti) const;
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

  private:
    std::map<std::string, int> indiceArchivi_, indiceTesti_;
};

}  // namespace kal::bench
