#pragma once
// One stored payslip of an earlier month of the allowance year, compared with what INPS allows
// for its month: the difference between the allowance due and the allowance it paid goes into the
// current payslip's busanfp working record of that month. The allowance itself (the first INPS
// pair of the data C and the ANFCON pair) and its July 2021 - February 2022 increase (the pairs
// of the data F, items 10445 and 10446) are compared the same way.

namespace kal::payslip {

struct CalcoloBustaContext;

// The state of a walk over the earlier payslips: the payslip being computed and whether a
// working record was written.
struct StatoArretratiAnf {
    CalcoloBustaContext* ctx = nullptr;
    int scritto = 0;
};

// Answers of the walk's callbacks.
inline constexpr int ARRETRATO_SCRITTO = 1;
inline constexpr int BUSTA_SALTATA = 3;

// The allowance of the stored payslip `busta` (`dati` a StatoArretratiAnf): ARRETRATO_SCRITTO
// when its month's working record was written, BUSTA_SALTATA when it paid what was due, the
// month is already final in the company copy or nothing changed. A payslip without allowance
// days gets them counted and is rewritten in "buste".
int fnArretratoAnfBusta(char* busta, void* dati);

// The same for the allowance increase (items 10445 and 10446 against the data F); a payslip
// without days gets them counted in memory only.
int fnArretratoIncrementoBusta(char* busta, void* dati);

// The months the user asks to recompute: the state of the comparison of one month, the record
// it accumulates (the caller's, keyed by the current payslip and the month).
struct StatoArretratoMese {
    CalcoloBustaContext* ctx = nullptr;
    char* record = nullptr;
    int scritto = 0;
};

// The allowance of one base payslip of the chosen month (`dati` a StatoArretratoMese) into the
// record: what it paid (allowance at 16, ANFCON at 44), the pairs, the days (26 at most) and the
// differences, each within its monthly amount. ARRETRATO_SCRITTO, or BUSTA_SALTATA when INPS
// communicated no monthly amount for the month.
int fnArretratoAnfMeseBusta(char* busta, void* dati);
// The same for the increase (items 10445 and 10446 against the data F); its first difference is
// also added to the allowance's, which is the one the payslip carries for these months.
int fnArretratoIncrementoMeseBusta(char* busta, void* dati);

// Compares every base payslip of the employee of month `mese` of `anno` (all numbers) into
// `record`: 1 when a payslip contributed, else 0. The increase's form does nothing outside July
// 2021 - February 2022.
int fnCalcoloAnfArretratoMese(CalcoloBustaContext* ctx, int azienda, const char* busta, int mese,
                              int anno, char* record);
int fnCalcoloIncrementoArretratoMese(CalcoloBustaContext* ctx, int azienda, const char* busta,
                                     int mese, int anno, char* record);

}  // namespace kal::payslip
