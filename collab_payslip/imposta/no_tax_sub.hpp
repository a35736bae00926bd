#pragma once
// The No Tax deductions of the years up to 2006 in the collaborator's payslip: from tax year 2003
// the No Tax Area, and in 2005 and 2006 the No Tax Family, lower the month's taxable income
// through their items ("NOTAX", "FNOTAX"), which stay out of the gross and the net pay.

#include <string_view>

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The payslip may carry the No Tax Family item: not the adjustment payslip, a plain calculation,
// a payslip of 2006 or earlier.
bool fnNoTaxFamilyAmmessaSub(const CalcoloBustaSubContext* ctx);

// The tax year of the payslip's deduction tables: its own year when none is set.
int fnAnnoDetrazioniNoTaxSub(const char* busta);

// The month's No Tax items of a payslip the year admits, on its fiscal taxable: the No Tax Area,
// then the No Tax Family (unless its item was removed by hand). A deduction that cannot be worked
// out because the collaborator's numeric sheet, the payslip walk or the year's table is missing
// refuses the payslip, so that no tax is worked out without it.
void sbVociNoTaxSub(CalcoloBustaSubContext* ctx);

// The first row in use whose personalisation begins with `codice`, or -1.
int fnRigaNoTaxSub(const CalcoloBustaSubContext* ctx, std::string_view codice);
// Row n set afresh from the definition as the item of the deduction `importo`: unit amount the
// deduction, amount the deduction negated for a '-' item, fixed. Answers the signed amount.
core::Dec fnImpostaRigaNoTaxSub(CalcoloBustaSubContext* ctx, int n, const char* definizione,
                                core::Dec importo);
// The fiscal taxable moved by the signed amount of a No Tax item, logged with the row's
// description.
void sbApplicaRigaNoTaxSub(CalcoloBustaSubContext* ctx, const char* riga, core::Dec firmato);
// The amount of a No Tax item signed as its sign asks: negated for a '-' item.
core::Dec fnImportoFirmatoNoTaxSub(char segno, core::Dec importo);

// The year the year-end adjustment belongs to: the payslip's, or the previous one when the
// previous year is adjusted in January or February (not at the end of a collaboration).
int fnAnnoConguaglioNoTaxSub(const CalcoloBustaSubContext* ctx);
// The "NOTAX" and "FNOTAX" amounts of a stored payslip, each made positive, added into `area`
// and `family`: false when its items cannot be read.
bool fnImportiNoTaxBustaSub(const char* busta, core::Dec& area, core::Dec& family);
// A No Tax deduction of the year-end adjustment taken off the adjustment's taxable income in
// `datiConguaglio` under the adjustment's section, logged with `testo`; the taxable then rounded
// to the currency and cleared when negative.
void sbDeduciImponibileConguaglioNoTaxSub(CalcoloBustaSubContext* ctx, char* datiConguaglio,
                                          core::Dec deduzione, const char* testo);

}  // namespace kal::collab
