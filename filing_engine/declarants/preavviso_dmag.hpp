#pragma once
// The share of an agricultural worker's notice pay (items of class "PREAV") that falls on the
// month being declared: each notice item is spread over the months of its notice period in
// proportion to their working days.

#include "filing_engine/declarants/supporto_dmag.hpp"

namespace kal::filing {

// Notice arrays: twelve 7-byte amounts (month 1 to 12) followed by twelve 7-byte day counts.
constexpr int LUNGHEZZA_PREAVVISO_DMAG = 24 * 7;
// Payslip work buffers: the payslip record followed by its agricultural data
// (LUNGHEZZA_BUSTA_AGRICOLA, with the tariff zone at 2087 and the position number at 2288).

// Fills the entries of the options month of `preavviso` from the employee's payslips of the
// options year in "/usr/pag/<company>/buste" (options record `parametri`, employee master
// `dipendente`, position record `posizione`, payroll company record `azienda`). An archive that
// cannot be opened leaves the arrays as they are.
void sbPreavvisoMesiAnno(const char* parametri, const char* dipendente, const char* posizione,
                         char* preavviso, const char* azienda);

// The notice of a terminated payslip `busta`: spreads the notice items of the employee's
// termination payslips (kinds 'C' and 'L') from the payslip's month on. When none holds a notice
// item and the options month is not before the payslip's, the payslip's own items are spread.
void sbPreavvisoCessazioneDmag(const char* parametri, const char* dipendente, const char* busta,
                               char* preavviso, const char* azienda);

// Spreads the notice items of the payslip's own pay items over the months in which the employee
// is still paid.
void sbPreavvisoVociBustaDmag(const char* parametri, const char* dipendente, const char* busta,
                              char* preavviso, const char* azienda);

}  // namespace kal::filing
