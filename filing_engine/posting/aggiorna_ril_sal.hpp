#pragma once
// Recording an amount of a worker's month in the reconciliation under a code of the DM10 tables,
// for the builders that write a declaration item of their own.

namespace kal::filing {

// Records `importo` (7-byte decimal) and, when given, `importoAggiuntivo` under the 4-character
// code for the worker of the run's parameters and the mtele record. For the pay-variation code
// "11  " the pay-item code follows the code from its sixth character (a terminated text). While
// posting is suspended answers the suspension's value and records nothing; a zero amount or a
// code missing from the tables (shown) gives 0; else fnAggiornaTeleRil's result.
int fnAggiornaRilSalEx(const char* parametri, const char* codice, const char* importo,
                       const char* importoAggiuntivo, const char* mtele);

// fnAggiornaRilSalEx without an additional amount.
int fnAggiornaRilSal(const char* parametri, const char* codice, const char* importo,
                     const char* mtele);

}  // namespace kal::filing
