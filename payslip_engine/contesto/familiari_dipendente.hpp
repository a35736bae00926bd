#pragma once
// Family data of the employee that every stage may ask: whether he receives the family allowance
// in the payslip's month, the birth date an Italian tax code carries, and the path of the
// family-deductions archive detrfam.

#include "platform/labor/familiari_carico.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the employee receives the family allowance in the payslip's month: family members on
// the master for the allowance table, the monthly and daily amounts INPS communicated for the
// month in his C data, or the allowance flag of the allowance year (July to June) in his
// supplementary data, unless his qualification excludes him; else 0. Data that cannot be read
// count as no entitlement.
int fnAssegniFamiliariAttivi(CalcoloBustaContext* ctx);

// The birth date an Italian tax code carries (the labour files' own rule).
using labor::sbDataNascitaDaCodiceFiscale;
// The same for an outside caller: the date is cleared first, and a blank code leaves it empty.
void sbDetrFam_DaCodiceFiscale_RicavaDataNascitaW32(int annoRiferimento, const char* codiceFiscale,
                                                    char* data);

// The path of detrfam: the TEMP folder for a company code of 0 or less, else
// "/usr/pag/%04d/detrfam" (area flag 0) or "/usr/sub/%04d/detrfam" (area flag 1). The path's
// length; 0 when it cannot be formed.
int fnPathArchivioDetrfam(int azienda, char* percorso, int area);

}  // namespace kal::payslip
