#pragma once
// The company and employee contributions that a given base would bear on the payslip, without
// touching its rows: INPS at the payslip's rates, the bilateral amounts of its sector table and its
// bilateral bodies. The income-tax computations on additional monthly pays use it with the base of
// those pays.

namespace kal::payslip {

struct CalcoloBustaContext;

// `base` is a 7-byte decimal; the totals (7-byte decimals) are cleared and then summed, each
// only when given.
void sbTotaliEnteBilateraleBusta(CalcoloBustaContext* ctx, const char* busta, const char* base,
                                 char* totaleAzienda, char* totaleDipendente);

// The visitor of the payslip's bilateral rows: adds the row's body at the base; always goes on.
int sbTotaliEnteBilateraleCallback(char* riga, void* struttura);

}  // namespace kal::payslip
