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
// The commit writes the transactions archive by archive: SQLite makes each archive's commit
// atomic, not the set. A run that must not look complete before all of them are written keeps its
// own marker until the commit returned. A failed commit counts as a failure of the storage.

#include <string>
#include <vector>

namespace kal::isam {

// One scope at a time: -1 with EMODO while one is running. With no folders the archives are only
// kept open, every write commits at once.
int iniziaAmbitoCalcolo(const std::vector<std::string>& cartelle);
// Commits the transactions and goes on in the scope (before a question to the user, whose answer
// may take long, while the other programs must see the run so far). 0, or -1 with the error.
int consegnaAmbitoCalcolo();
// Commits, lets the parked archives go and ends the scope. 0, or -1 with the error.
int chiudiAmbitoCalcolo();
// Drops the writes the scope holds since its last commit and goes on in the scope (a change that
// failed half way leaves the archives as they were). 0, or -1 with the error.
int annullaAmbitoCalcolo();
// The data files (".dat") of the archives the scope holds writes of, which its next commit writes.
std::vector<std::string> archiviDaConsegnare();

// A scope of reads for a walk over one company's archives (the UniEmens file of a company): while
// the object lasts the archives the process closes stay open for the next open and plain reads
// share one snapshot per archive; every write commits at once. When a scope is already running
// the object does nothing and that scope serves. The end commits the snapshots and lets the
// parked archives go.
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
