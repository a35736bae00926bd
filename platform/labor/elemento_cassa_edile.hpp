#pragma once
// Payroll services of the building workers' fund: the company's territorial element associated
// with a fund table (archive "/usr/pag/base/caeazi", 160-byte elements keyed by company and fund
// table code). The fund items of kinds 'R' and 'L' apply only to a company whose element is
// enabled ('S' at byte 43 of the element).

namespace kal::labor::svc5 {

constexpr int LUNGHEZZA_ELEMENTO_CASSA_EDILE = 160;

// Reads the element of the company of `ditta` (company record, code at 1) for the fund table
// `tabella` into `elemento` (LUNGHEZZA_ELEMENTO_CASSA_EDILE bytes). 1 found; 0 when the company
// has no element for the table, the code is 0, an argument is missing or the archive cannot be
// opened: `elemento` is then blank.
int fnLeggiElementoCaeAziBsAssociatoCEW32(const char* ditta, int tabella, char* elemento);

}  // namespace kal::labor::svc5
