#pragma once
// The theoretical pay of the month ("retribuzione teorica"): what the worker would have received
// for the full month without absences, from one payslip.

namespace kal::filing {

// The scale record's length: its eight decimals end at 2111.
constexpr int LUNGHEZZA_SCALA_RETRIBUZIONE_TEORICA = 2111;

// Adds the payslip's theoretical pay to 800 of `risultato` and its solidarity-fund absence amounts
// to 1630 (7-byte decimals). The eight decimals of `scala` from 2055 are cleared first; 2055 and
// 2062 then keep the first divisor and the last multiplier of the scaling, 2069 the full-month
// amount of an additional payslip.
//   - An entertainment worker ('D' at 232, not 'S' at 673) whose contract (256) has a monthly
//     amount at 65 in "/usr/pag/base/tabco" gets that amount.
//   - With 'S' at 530 or 1831 the payslip's 698 is taken.
//   - Otherwise, unless the employee's weeks of the month are declared through the attendance,
//     the additional payslip's base (510) brought to the full month, the month-bound items, the
//     building workers' fund part, less the solidarity-fund absences; never below zero.
void sbValorizzaRetribuzioneTeorica(const char* parametri, const char* recordAzienda,
                                    const char* dipendente, const char* busta, char* risultato,
                                    const char* vociBusta, char* scala);

}  // namespace kal::filing
