#pragma once
// Editing the log of the current operation: emptying it, dropping a section so that a
// recomputation replaces its lines, free lines, and groups of lines that a computation keeps or
// drops. Each answers 0 when done, -1 when the binding names no scratch area or there is nothing
// to act on.

#include "platform/calctrace/log_calcoli_binding.hpp"

namespace kal::calclog {

// Empties the log at the start of an operation. The engine's log flag is set to 1: the next
// transfer replaces only the sections this operation recomputes, unless the engine sets the flag
// to 0 (a new payslip), when the transfer replaces the payslip's whole stored log.
int cancella_log(LogCalcoliBinding binding);
int cancella_campo_log(LogCalcoliBinding binding, int campo);
// Files the last recorded line again under `campo`.
int riscrivi_ultimo_log(LogCalcoliBinding binding, int campo);
int scrivi_log(LogCalcoliBinding binding, int campo, const char* testo);

// Groups nest; a rollback drops the lines the section received since its group began.
int begin_trans_log(LogCalcoliBinding binding, int campo);
int commit_trans_log(LogCalcoliBinding binding, int campo);
int rollback_trans_log(LogCalcoliBinding binding, int campo);

}  // namespace kal::calclog
