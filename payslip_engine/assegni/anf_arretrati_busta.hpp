#pragma once
// The family-allowance arrears that the pay-item computation carries from the payslip's busanfp
// working records into the payslip: the differences of months recomputed on request (records
// marked "S") into the previous-period totals, and those the payslip's own scan found (marked
// "N") into the ANFCOA item and, from 2021, the arrears of the increase into items 10447 and
// 10448.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The totals block of the walks over busanfp: the records whose letter (byte 73) equals
// `lettera` and that are not taken from the company copy (byte 72 not "S") add their first
// difference to the positive or the negative total by its sign and their second difference to
// `secondo`.
struct TotaliArretratiAnf {
    char lettera = 'N';
    core::Dec positivo, negativo, secondo;
};

// Walk callbacks (`dati` a TotaliArretratiAnf): the allowance's differences (first at 37, second
// at 65) and the increase's (first at 96, second at 124). 1 (go on).
int fnSommaDifferenzeAnf(const char* record, void* dati);
int fnSommaDifferenzeIncremento(const char* record, void* dati);
// 1 when the employee's C data of the year can be read and ask for the increase's second item.
int fnIncrementoSecondaVoce(int anno, int dipendente);

// After the main pass: the differences of the records marked "S" into the payslip's totals of
// the previous periods (positive into the kind-2 total, negative into the kind-1 total).
void sbArretratiAnfPeriodiRicalcolati(CalcoloBustaContext* ctx);
// At the close: the second differences of the records marked "N" as the ANFCOA item and, from
// 2021 for an employee whose C data ask for it, the increase's second differences as item 10447
// (positive) or 10448 (negative, made positive).
void sbArretratiAnfChiusura(CalcoloBustaContext* ctx);

// The first differences of the payslip's working records that its own scan wrote (byte 73 not
// "S"), added into the two 7-byte totals by sign: the allowance's (offset 37) and the increase's
// (offset 96). 1 when the working copy was walked, 0 when there is none.
int fnTotaliArretratiAnfBusAnfp(const char* busta, char* positivo, char* negativo);
int fnTotaliArretratiIncrementoBusAnfp(const char* busta, char* positivo, char* negativo);
// The ANFAPP item of the months recomputed on request: its rows (those not locked) removed, then
// set to the second differences of the records marked "S" that are not taken from the company
// copy.
void sbImpostaCausaleAnfapp(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
