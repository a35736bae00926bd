#pragma once
// The INAIL rates of the employee's insurance position: the rate per thousand of each tariff item
// insured under the position that is in force at the reference date, weighted by the share of the
// pay insured under it, and the premium those rates give on the payslip's INAIL taxable base (less
// the position's reduction, plus the 1 % surcharge on every premium).

#include "platform/labor/tassi_inail.hpp"

namespace kal::payslip {

// Reference date of the rates: the first day of the payslip's month, today, or the 31 December
// of the rate record's year.
inline constexpr int RIFERIMENTO_INAIL_MESE_BUSTA = labor::RIFERIMENTO_INAIL_MESE_BUSTA;
inline constexpr int RIFERIMENTO_INAIL_OGGI = labor::RIFERIMENTO_INAIL_OGGI;
inline constexpr int RIFERIMENTO_INAIL_FINE_ANNO = labor::RIFERIMENTO_INAIL_FINE_ANNO;

// The position of table code `tabella` of `ditta` in "/usr/pag/base/inail", its position record
// of year `primo` and code `secondo` in the company's "inailc", the tariff items of "inailv" and
// their rate records of "inailp" valid at the reference date (`tipoRiferimento`) whose elements
// are found: `sommaTasso` += share x rate %, `sommaSecondo` += the reduction, `sommaPremio` += the
// premium. Each sum is a 7-byte decimal, optional (null: not computed); the given ones are cleared
// first and stay zero when an archive or a record is missing. Nothing is written to an archive.
void sbTassiInailDipendente(const char* busta, int primo, int secondo, int ditta, int tabella,
                            char* sommaTasso, char* sommaSecondo, char* sommaPremio,
                            int tipoRiferimento);

}  // namespace kal::payslip
