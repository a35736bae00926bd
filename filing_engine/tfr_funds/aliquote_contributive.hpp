#pragma once
// The solidarity-fund contribution rates of a payslip with the amounts they give on its
// contribution base, and the rate differences of a payslip against the rates in force for its
// sector. Rates and amounts are 7-byte decimals.

namespace kal::filing {

// The two fund rates of `busta` for the run of `parametri` and, when asked, the two amounts
// (base x rate / 100, rounded in the run's currency). `fondo` is the worker's fund record
// (2,048 bytes). Every output may be null; nothing is written unless both rates are non-zero.
void sbCalcolaAliquoteContributive(const char* busta, const char* parametri, char* aliquota1,
                                   char* aliquota2, char* importo1, char* importo2,
                                   const char* fondo);

// The two rate differences of a payslip of kind 'A', 'B', 'C', 'I' or 'L': the qualification's
// rates (72 and 93 of the qualification work record) less the rates in force for its sector (62
// and 198 of the dated sector element, else the qualification's 79 and 86); the first difference
// also carries the first fund rate. Negative differences become zero; both outputs (may be null)
// are zero for the other kinds and when the qualification cannot be read. `nuovoConguaglio` is
// the payslip's new-adjustment data (may be null: read when needed).
void sbCalcolaDifferenzeAliquote(const char* parametri, const char* busta,
                                 const char* nuovoConguaglio, char* differenza1, char* differenza2);

}  // namespace kal::filing
