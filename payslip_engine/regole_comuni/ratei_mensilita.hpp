#pragma once
// The monthly accrual ("ratei") of the four additional monthly pays, 13th to 16th (index 0 to 3):
// how many months the payslip accrues for each pay, the quantity in the employee's unit (hours,
// days or a fraction of the month) and its amount, written into the payslip's other data; the
// absence hours or days that do not accrue the pays (payslip field "Ore/Giorni assenza
// gratifica"); the clearing of a pay's progressives when its accrual year has ended; and the
// month's bases on which the accrual is valued.
//
// Routines of mensilita_tfr/ratei_mensilita that stages below the additional monthly pays and TFR
// apply too, so they sit here, in the folder of the rules the stages share, where every stage that
// uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// Contract monthly hours of the 13th and 14th pay (7-byte decimals, left as they are where no
// value applies): the part-timer's own hours, else the contract record's. 1 when the contract
// cannot be read, else 0.
int fnParametriMensilitaAggiuntiveTabco(CalcoloBustaContext* ctx, char* ore13, char* ore14,
                                        int partTime);

}  // namespace kal::payslip
