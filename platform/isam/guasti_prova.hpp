#pragma once
// Injected faults of the storage, for the tests only. In a build with KAL_GUASTI_PROVA (the
// CMake option of the same name, on in Debug builds, off in release builds, where every check
// below is a constant and costs nothing) the record manager asks `guastoProva` at every point
// where the disk may fail it: a record written (added, rewritten, deleted), a commit, a lock
// taken on an archive's lock file, a new archive created, the description written into an
// archive's .idx file, the computation's run marker written, renamed into place or removed.
//
// The test sets in the environment, before the process starts:
//   KAL_PROVA_GUASTO_A=N        the N-th point of the process fails (N from 1); every point
//                               after it too with KAL_PROVA_GUASTO_PERSISTENTE=1 (a disk that
//                               stays full or broken);
//   KAL_PROVA_GUASTO_ERRORE=pieno  the failure is a full disk (ENOSPC) instead of an
//                               input/output error (EIO); a full disk fails no lock, so the
//                               first failure is at the first other point from the N-th on.
// With KAL_PROVA_GUASTO_A set, the process writes at its exit on the standard error
//   "KAL_PROVA_GUASTO_A: <points> punti, guasti iniettati <n>"
// and, at the first fault, the point's kind and number; a test counts the points of a run with
// an N larger than any run has.
// Without the setting a point costs one test of a flag that stays false.

namespace kal::isam {

// For a test that fails the storage in its own process, part-way through a step: from the
// `dopo`-th point after the call on (1 the next one), every point fails with an input/output
// error, until `disarmaGuastiProva`. False, and nothing armed, in a build without the faults.
// A test counts the points of a step by arming with a `dopo` no step reaches and reading
// `puntiGuastoProva` before and after it (points are counted only while armed).
bool armaGuastiProva(long dopo);
void disarmaGuastiProva();
long puntiGuastoProva();

enum class PuntoGuasto {
    Scrittura,  // a record added, rewritten or deleted
    Consegna,   // the commit of a transaction
    Blocco,     // a lock taken on an archive's lock file
    Indice,     // the description written into the .idx file
    Creazione,  // the commit that creates a new archive's .dat file
    Marca,      // the run marker written and renamed into place, or removed
};

#if KAL_GUASTI_PROVA
extern bool guastiProvaAttivi;
// The point is passed: the errno of the injected failure (EIO or ENOSPC), or 0.
int passaPuntoGuasto(PuntoGuasto p);
inline int guastoProva(PuntoGuasto p) {
    return __builtin_expect(guastiProvaAttivi, false) ? passaPuntoGuasto(p) : 0;
}
#else
constexpr int guastoProva(PuntoGuasto) {
    return 0;
}
#endif

}  // namespace kal::isam
