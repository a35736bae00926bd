#pragma once
// The base tables of the period: the values of the shared payroll tables that hold for the
// payslip's employee and period, copied once into the context before the payslip is computed.
//
// Routines of testata/tabelle_base that apply the rules of the funds, so they sit in its folder,
// above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// Loads qualification, reliefs, contract and its sections, the building workers' fund table of
// the payslip's fund code, cost centre, INAIL table and general table into `ctx->tabelle`. 0
// loaded; -1 the load stopped (an archive that cannot be opened or read, with its message, or data
// that need a computation this engine does not make yet): the items not reached stay cleared, those
// loaded stay.
int fnCaricaTabelleBase(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
