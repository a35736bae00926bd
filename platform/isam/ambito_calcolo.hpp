#pragma once
// The run scope of a company's computation. While it lasts:
// - the writes of the process to an archive under one of `cartelle` join one transaction of that
//   archive, held until the scope commits; the process reads its own writes, every other process
//   reads the archive as it was before, and a write of theirs fails at once with 142;
// - an archive the process closes keeps its lock file and shared lock for the next open (an
//   exclusive open, a rebuild or a release of the archive by the process lets them go), so that
//   an engine opening and closing an archive around each look-up pays for the look-up only.
//   The archive taken back is known to be the file under its name by the kernel's reports of
//   the changes of the folders on its path (or, where they cannot be watched, by looking the
//   path up): one replaced outside the record manager is opened afresh.
// When the scope ends (also one of the scopes below), the archives it kept stay kept asleep:
// their lock files open but holding no lock, no transaction open, their connections in the
// process's pool, so that between two scopes (two actions of the user) another process may take
// an archive alone, rebuild, replace or delete it. The next open takes the shared lock again, and
// fails, as a fresh open would, and takes the archive back only while its name still stands for
// the file kept (else it opens the one there afresh).
// The commit writes the transactions archive by archive: SQLite makes each archive's commit
// atomic, not the set, unless the scope asks for its writes to be committed as one set. A run
// that must not look complete before all of them are written keeps its own marker until the
// commit returned. A failed commit counts as a failure of the storage.

#include <string>
#include <vector>

namespace kal::isam {

// One scope at a time: -1 with EMODO while one is running. With no folders the archives are only
// kept open, every write commits at once. With `insieme` the writes of the scope between two
// commits are a set committed as one (consegna_insieme.hpp): a process killed at any moment of
// the commit leaves every archive as before it or every one as after it; the run is a short one,
// whose lock another process's writer waits for (and that waits for another's) as for SQLite's
// own locks, instead of giving up at once.
int iniziaAmbitoCalcolo(const std::vector<std::string>& cartelle, bool insieme = false);
// Commits the transactions and goes on in the scope (before a question to the user, whose answer
// may take long, while the other programs must see the run so far). 0, or -1 with the error.
int consegnaAmbitoCalcolo();
// Commits, lets the parked archives go and ends the scope. 0, or -1 with the error.
int chiudiAmbitoCalcolo();
// Drops the writes the scope holds since its last commit and goes on in the scope (a change that
// failed half way leaves the archives as they were). 0, or -1 with the error.
int annullaAmbitoCalcolo();
// How many archives closed stay kept, in a scope and asleep after it (the ones kept longest ago
// go first): from 64 to 256, as many as the process's limit of open files leaves room for (one
// kept in a scope holds its lock file and its connection, about four descriptors).
int massimoArchiviParcheggiati();

// A scope of reads for a walk over one company's archives (the UniEmens file of a company): while
// the object lasts the archives the process closes stay open for the next open and plain reads
// share one snapshot per archive; every write commits at once. When a scope is already running
// the object does nothing and that scope serves. The end commits the snapshots and lets the
// parked archives go.
class AmbitoLetture;

// The scope of one change of a company's archives that must be whole (a payslip computed,
// saved or deleted; the month's run over the employees, which commits each employee's payslip):
// while the object lasts the archives of `cartelle` stay open and their writes are held, and
// each commit writes them as one set. The end commits what is held (or drops it after
// `annulla`). When a scope is already running the object does nothing and that scope serves
// (its owner commits).
class AmbitoModifica {
  public:
    explicit AmbitoModifica(const std::vector<std::string>& cartelle);
    ~AmbitoModifica();
    AmbitoModifica(const AmbitoModifica&) = delete;
    AmbitoModifica& operator=(const AmbitoModifica&) = delete;

    // The scope is this object's.
    bool proprio() const { return proprio_; }
    // Commits the set held so far and goes on: 0, or the error (the set is then dropped whole).
    // 0 when the scope is not this object's.
    int consegna();
    // Drops what is held since the last commit (nothing when the scope is not this object's).
    void annulla();
    // Commits and ends the scope: 0, or the error.
    int chiudi();

  private:
    bool proprio_ = false;
};

class AmbitoLetture {
  public:
    AmbitoLetture();
    ~AmbitoLetture();
    AmbitoLetture(const AmbitoLetture&) = delete;
    AmbitoLetture& operator=(const AmbitoLetture&) = delete;

  private:
    bool aperto_ = false;
};

}  // namespace kal::isam
