#pragma once
// The employee's own pay items that a solidarity-contract payslip carries: when the payslip has a
// solidarity-fund item (class beginning "SOLID", or "SOLFIG") whose CIG event is marked 'X' at
// 265, the items of the employee's fixed list that also stand on the payslip are summed, the
// heading items ('T') and the body items ('C') counted in the pay of the month apart.

namespace kal::filing {

// Context of the visitor: the payslip's pay-item record and the two totals (7-byte decimals).
struct ContestoDipCauSolidarieta {
    const char* vociBusta;
    char* totaleTestata;
    char* totaleCorpo;
};

// Visitor of the employee's fixed items: each payslip item with the record's code (int16 at 7)
// whose definition is read adds its amount (970 + 7i): a 'T' row (90 + i) to the heading total, a
// 'C' row whose definition has 'S' at 575 to the body total. A payslip item matched by two fixed
// items is added twice. Always 1 (go on).
int fnVisitaDipCauSolidarieta(char* causale, void* dati);

// Clears `totaleTestata` and `totaleCorpo`, then fills them as above. Nothing more when the
// payslip's R data cannot be read, no item qualifies or the employee's list cannot be read.
void sbTotaliCausaliSolidarieta(const char* recordAzienda, const char* dipendente,
                                const char* busta, const char* vociBusta, char* totaleTestata,
                                char* totaleCorpo);

}  // namespace kal::filing
