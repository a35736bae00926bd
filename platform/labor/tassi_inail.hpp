#pragma once
// The INAIL rates of an insurance position, as both payrolls read them: the position of a company
// and table code in the area's INAIL table ("/usr/pag/base/inail" for the employees,
// "/usr/sub/base/inail" for the collaborators, records of the same form), its position record of
// the company's "inailc", the tariff items of "inailv" and their rate records of "inailp" in
// force at the reference date, each weighted by the share of the pay insured under it; and the
// premium those rates give on a payslip's INAIL taxable base (less the position's reduction,
// plus the 1 % surcharge on every premium).

#include "platform/core/decimale.hpp"

namespace kal::labor {

// Reference date of the rates: the first day of the payslip's month, today, or the 31 December
// of the rate record's year.
inline constexpr int RIFERIMENTO_INAIL_MESE_BUSTA = 1;
inline constexpr int RIFERIMENTO_INAIL_OGGI = 2;
inline constexpr int RIFERIMENTO_INAIL_FINE_ANNO = 3;

// The payslip the rates are read for: its year and month, and its INAIL taxable base.
struct BustaInail {
    int anno = 0;
    int mese = 0;
    core::Dec imponibile;
};

// The position of table code `tabella` of `ditta` in the area's table `tabellaInail`, its
// position record of year `primo` and code `secondo` in the company's "inailc", the tariff items
// of "inailv" and their rate records of "inailp" valid at the reference date (`tipoRiferimento`)
// whose elements are found: `sommaTasso` += share x rate %, `sommaSecondo` += the reduction,
// `sommaPremio` += the premium on the payslip's base. Each sum is a 7-byte decimal, optional
// (null: not computed); the given ones are cleared first and stay zero when an archive or a
// record is missing. Nothing is written to an archive.
void sbTassiInailPosizione(const char* tabellaInail, const BustaInail& busta, int primo,
                           int secondo, int ditta, int tabella, char* sommaTasso,
                           char* sommaSecondo, char* sommaPremio, int tipoRiferimento);

}  // namespace kal::labor
