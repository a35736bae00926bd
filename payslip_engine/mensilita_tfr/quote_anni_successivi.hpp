#pragma once
// The dated amounts of a payslip's three event groups that belong to later years: the amounts
// whose date falls after the year in work are taken off a total, payslip by payslip or over the
// employee's payslips of the year.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"

namespace kal::payslip {

// Takes off `importo` each of the payslip's three group amounts whose date is set and falls in a
// year after `anno`: for a payslip of kind "A" or "B" those of its S data (`sbuste`, or read
// again when null; nothing when they cannot be read), for the other kinds those of the payslip.
void sbSottraiQuoteAnniSuccessivi(int anno, core::Dec* importo, const char* busta,
                                  const char* sbuste);
// The same over the employee's payslips of kinds A, B, C, I, L of the payslip's year, from
// January to the payslip's month.
void sbScorriBusteAbcil(const char* busta, core::Dec* importo);
// The first three excess amounts of the S data from its event-group amounts: the first not above
// `limite`; the second and third less the value `campo` of the INPS table of their date's year
// (or of the nearest earlier year the table has, not before the payslip's year), not below 0.
// An amount that is not set leaves its excess as it is.
void sbImportiDinpsAnniPrecedenti(char* sbuste, core::Dec limite, const pds::Campo& campo);

}  // namespace kal::payslip
