#pragma once
// The base tables of the period: the values of the shared payroll tables that hold for the
// payslip's employee and period, copied once into the context before the payslip is computed.

namespace kal::payslip {

struct CalcoloBustaContext;

// Loads qualification, reliefs, contract and its sections, cost centre, INAIL table and general
// table into `ctx->tabelle`. 0 loaded; -1 the load stopped (an archive that cannot be opened or
// read, with its message, or data that need a computation this engine does not make yet): the
// items not reached stay cleared, those loaded stay.
int fnCaricaTabelleBase(CalcoloBustaContext* ctx, char* altriDati);
// 1 when the code is not 0 and the pay item exists in "/usr/pag/base/causa"; else 0.
int fnCausaleEsiste(int codice, char* record);

}  // namespace kal::payslip
