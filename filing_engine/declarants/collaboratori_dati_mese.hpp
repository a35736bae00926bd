#pragma once
// The collaborator fields of the worker record of the month, filled from one collaborator payslip
// and its contract, and the contract tests they depend on.

namespace kal::filing {

// 1 when the run is after June 2023.
int fnDaLuglio2023(const char* parametri);
// 1 when the contract's relationship type is "D1", "D3", "D4" or "D6".
int fnTipoRapportoD(const char* contratto);
// 1 when the 2 characters at 315 of the contract are "D2" or "D5".
int fnCodiceD2D5(const char* contratto);
// 1 when the run period is not after the month of the contract's half-base date; 0 also when the
// contract has no such date.
int fnPeriodoEntroDataContratto(const char* parametri, const char* contratto);

// Adds the payslip's contribution `secondo` (0 first, 1 second) to the worker record: relationship
// type and activity, base, rate, contract characters, first and last dates, suspension code,
// position number and contribution code. A relationship type "18" without an activity code is
// reported.
void sbDatiCollaboratoreMese(const char* parametri, const char* collaboratore, const char* busta,
                             const char* contratto, char* record, int secondo);

}  // namespace kal::filing
