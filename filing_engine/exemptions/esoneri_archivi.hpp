#pragma once
// The work archives of the exemption steps in the "HOME" folder: the queue of the workers whose
// hiring exemption the company finalisation posts ("mtele700"), and
// the union-dues work archive "sind_tmp".

namespace kal::filing {

// Length of the queue's record written by the builders: worker key (34), the worker record's
// qualification code at 200 (2), the payslip key (10).
constexpr int LUNGHEZZA_VOCE_CODA_ESONERI = 46;

// Makes the queue `nome` in the "HOME" folder empty (an earlier one emptied, or built anew):
// records of the worker archive's length, one index by type, year, month, worker code and
// progressive that allows duplicates (two payslips of the same worker are queued apart). 0 done, -1
// when it cannot be built.
int fnCreaArchivioTempMtele(const char* nome);

// Appends the worker record's key and qualification code and the payslip's key to the queue
// `nome`: the record manager's result (0 added), or 0 when the queue cannot be opened.
int fnAccodaArchivioTempMtele(const char* recordLavoratore, const char* busta, const char* nome);

// Deletes and builds "sind_tmp" (128-byte records, one key without duplicates): the handle value
// (not below zero) or the negative error.
int fnCreaArchivioSindTmp();

// Adds the detail (type 'A') and adds or updates its summary 'B' (the detail's integers at 1 and
// 3, blank worker code, its codes at 21 and 27; workers counted at 33 except the union "F99999";
// flag at 40 'S' once a detail has 'S'). 0 when the archive cannot be opened or the detail is a
// duplicate; otherwise the result of the summary's add or rewrite.
int fnAccodaSindTmp(char* record);

}  // namespace kal::filing
