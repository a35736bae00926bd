#pragma once
// Item 10452: the solidarity-fund contributions of a set of months settled on one payslip, for the
// funds whose item period is a month of its own (codes 10020, 10021, 10024 and those declared
// under "L029" or "L030"), in the pay-item computation of every payslip that is not the
// settlement payslip of codes 10018 and 10019.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Deletes the payslip's 'C' detail records of the work archive busconfs at `percorso`, or, when it
// is null, of the company's archive; nothing when that path cannot be formed.
void sbCancellaDettaglioCausale10452(int azienda, const char* percorso, const char* busta);

// The walk over the item months: the fund record, the settling payslip, the month flags of the
// year being read and the totals settled.
struct StatoCausale10452 {
    const char* fondo = nullptr;
    const char* busta = nullptr;
    int azienda = 0;
    char mesi[12] = {};
    core::Dec totale;
    core::Dec dipendente;
};

// Reads the employee's payslips of the years the fund lists for its item, adding those of the
// flagged months (fnSommaBustaCausale10452).
void sbScorriBusteCausale10452(int azienda, int codiceFondo, int posizione, int dipendente,
                               StatoCausale10452* stato);
// One payslip of the walk: its fund amounts added and written as a 'C' detail record of the
// settling payslip. 1.
int fnSommaBustaCausale10452(char* busta, void* dati);

// The settlement item of the payslip: the settled totals of the new-adjustment data cleared and
// the 10452 rows removed; on the payslip of the fund's item period that carries the settlement
// (the main base payslip, without detail records of its month yet), for the funds whose
// employees it concerns, the fund amounts of the listed months of the person's payslips are
// settled: the totals into the new-adjustment data and the employee share on item 10452. An
// additional payslip after a termination stops with a message: the termination search is not
// part of this engine yet.
void sbCausaleFondoSolidarieta10452(CalcoloBustaContext* ctx, char* altriDati);

// The settlement month of codes 10018 and 10019: every 'A' detail record of the payslip (the
// months under its own fund) is copied as a 'C' record, declared under the second declaration
// code of its fund; their total and employee amounts go to the settled totals of the
// new-adjustment data and the employee total onto item 10452 (set even when zero). The employee
// share of a month in which the company averaged more than 3 and fewer than 5 workers is taken
// back from the employee amount of the months (never below zero) and from "Ritenute INPS". Nothing
// without the company's fund record, the busconfs path or the payslip archive.
void sbRiportaDettaglioCausale10452(CalcoloBustaContext* ctx, const char* ditta, char* busta,
                                    char* datiNuovoConguaglio);

}  // namespace kal::payslip
