#pragma once
// The rows of the 2020 emergency wage-supplement events: for a payslip from January 2021 on, each
// CIG event of February, March or April 2020 linked to the payslip gives a row of DM10 code
// "L020" (the family allowance the fund advanced over the event's days, valued from the
// employee's 2019 data) and, when the person was paid a full month in that month, one of code
// "F110" with the same figures.
//
// Routines of cig/righe_cig_2020 that apply the rules of the pay items, so they sit in its folder,
// above the rules they call.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The event rows of the payslip (nothing for a payslip not computed automatically or before
// 2021, or without the 2019 data of the employee or the payslip's work archive of links).
void sbVerificaEventiCigBusta(CalcoloBustaContext* ctx, int azienda, char* busta, char* altriDati);
// Sets the row of the item with DM10 code `dm10` and month and year of reference (the row that
// already holds such an item, else the first free one): quantity, unit value and amount (negated
// for a withheld item), locked, added to the TFR base. 1 set, 0 not (no such item, no free row,
// or an item the payslip's kind leaves out).
int fnImpostaRigaCodiceDM10(CalcoloBustaContext* ctx, char* altriDati, const char* dm10, int mese,
                            int anno, const char* quantita, const char* unitario,
                            const char* importo);

}  // namespace kal::payslip
