#pragma once
// The families of the authorised CIG events as the payslip's day events see them: which pay-item
// classes carry an event of each CIG type, when advanced through the payslip or paid directly by
// INPS, the declaration's event kind of each family and the advance total the daily averages of
// the family use.

#include <string_view>

namespace kal::filing {

constexpr int LUNGHEZZA_CODICE_EVENTO_CIG = 3;

// 1 when a pay item of class `classe` (blank-padded, up to 6 characters) carries a CIG event of
// type `tipo` advanced through the payslip; else 0 (also for a type outside 1 to 18).
int fnClasseCigVociBusta(int tipo, std::string_view classe);

// The same for an event paid directly: types 15 to 18 have no such class.
int fnClasseCigPagamentoDiretto(int tipo, std::string_view classe);

// The event kind of the declaration for type `tipo` ("CGO", "CGS", "CGD" advanced; "COR", "AOR",
// "ASR", "CSR", "CDR" direct) into `codice` (3 characters). 1 done, 0 for a type outside 1 to
// 18 (`codice` unchanged).
int fnCodiceEventoCig(int tipo, bool diretto, char* codice);

enum class AnticipoCig { Nessuno, Ordinario, Straordinario };

// The advance total whose amount the daily averages of the type's events take: the ordinary one
// for types 1, 3, 6, 9, 10, 13, 14 and 15 to 18, the extraordinary one for 2, 4 and 7, none
// otherwise.
AnticipoCig fnAnticipoCigTipo(int tipo);

// 1 when the event record `evento` is paid directly: payment flag 'S' (257) and either no
// authorisation reference (41) or, for a declaration period from March 2017 (`parametri`), a
// new-system event ('X' at 265); else 0.
int fnIsEventoCigDiretto(const char* parametri, const char* evento);

}  // namespace kal::filing
