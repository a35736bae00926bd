#pragma once
// The employee's contribution exemption applied to one payslip: the theoretical monthly amount of
// the exemption against the company's INPS contributions of the payslip gives the exemption
// percentage, which exempts as much of the payslip's pension-fund share; a combined kind adds its
// second incentive on the contributions the first leaves. Then the 30% SUD decontribution and the
// international transport exemption reduce the fund, and the year-end payslip totals the year's
// exempted fund.

namespace kal::payslip {

struct CalcoloBustaContext;

// The payslip records the exemption reads: the payslip, its 'D' and 'E' companion records, the S
// data (or null), the employee master and supplementary master, and the company code. It writes
// the payslip's warning flag (1718) and, through the kind's recording, the S data's exemption
// fields.
struct RecordEsoneroFondo {
    char* busta;
    const char* altriDati;
    const char* nuovoConguaglio;
    char* sBuste;
    const char* anagrafica;
    const char* supplementari;
    int ditta;
};

// Where the exemption leaves its amounts (7-byte decimals, each may be null, all cleared on
// entry): the fund exempted on this payslip and its copy, the company contributions covered by
// the first exemption and by the second incentive, and (year-end payslip only) the year's
// exempted fund.
struct UsciteEsoneroFondo {
    char* fondoEsonerato;
    char* contributiEsonerati;
    char* contributiEsonerati2;
    char* copiaFondoEsonerato;
    char* fondoEsoneratoAnno;
};

// `fondo` (7-byte decimal) is reduced in place when `applica` is 1. `modo`: 1 first calculation
// (the previous-month warning may ask), 0 recalculation (no warning), 99 the export (no
// dialogue). `log` receives the steps in the pension-fund section, or null.
void sbApplicaEsoneriFondoPensione(char* fondo, const UsciteEsoneroFondo& uscite,
                                   const RecordEsoneroFondo& record, int applica, int modo,
                                   CalcoloBustaContext* log);

}  // namespace kal::payslip
