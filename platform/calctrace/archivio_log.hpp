#pragma once
// The payslip's stored log: the year's log archive named in the binding ("bustelog2024"), and the
// log archive ("bustelog") that keeps a copy of a payslip's stored lines while a variation of the
// payslip is open. Both are bare names of the current company folder, created empty when missing.
// Records are written, deleted and copied through the engine's callbacks.
//
// Results: 0 done; -1 when the binding lacks what the operation needs (scratch area or callbacks)
// or an archive cannot be opened (the record manager's error is in get_iserrno()). The backup and
// the restore answer -1 when lines were copied and 0 when there were none, as the engine's copy
// does, and 1 when they could not run.

#include "platform/calctrace/log_calcoli_binding.hpp"

namespace kal::calclog {

// Carries the log of the current operation into the year's archive under the payslip's key.
// With the engine's log flag 0 the payslip's whole stored log is replaced; otherwise only the
// sections recomputed in this operation. `finale` 1 empties the log of the operation afterwards.
// The third and fifth arguments (engine kind, company) change nothing: the archives are the
// binding's.
int riporta_db_log(LogCalcoliBinding binding, const char* busta, int tipoMotore, int finale,
                   int ditta);
// The same for the lines of one section only.
int riporta_db_logSingoloIndice(LogCalcoliBinding binding, const char* busta, int tipoMotore,
                                int finale, int campo, int ditta);
// Deletes the payslip's stored lines: all of them, or those of one section.
int cancella_db_log(LogCalcoliBinding binding, const char* busta);
int cancella_campo_db_log(LogCalcoliBinding binding, const char* busta, int campo);
// Keeps a copy of the payslip's stored lines (an earlier copy is replaced), and puts it back in
// place of the stored lines, the copy then being dropped.
int backup_db_log(LogCalcoliBinding binding, const char* busta, int tipoMotore);
int restore_db_log(LogCalcoliBinding binding, const char* busta);

}  // namespace kal::calclog
