#pragma once
// The decontribution of the bonus items eligible for it: up to 800 euro a year per employee, the
// employee's contributions are not charged on them and the employer's rate is lowered by up to 20
// points; the relieved base, its pension-fund share and the contributions at the reduced rates go
// into the payslip's S data, and the payslip carries a note. Besides, from March 2019, the two
// supplementary relief amounts of a percentage kept in the employee's supplementary data.
//
// Amounts and rates are 7-byte decimals; `totale` is the context's total of the eligible items.

namespace kal::payslip {

struct CalcoloBustaContext;

// The relieved base of the payslip (S data 196) within the year's 800 euro.
void sbImponibileDecontribuzionePremi(CalcoloBustaContext* ctx, const char* anagrafica,
                                      const char* busta, char* sBuste, const char* totale);
// Payslip-walk visitor: adds the payslip's relieved base to the total (7-byte decimal); 1.
int fnSommaImponibileDecontribuitoBusta(char* busta, void* totale);
// The pension-fund share of the relieved base (S data 498).
void sbFondoPensioneDecontribuzione(CalcoloBustaContext* ctx, const char* anagrafica,
                                    const char* supplementari, const char* busta, char* sBuste,
                                    const char* totale);
// The contributions on the relieved base at the reduced rates (S data 203 and 210); the
// employee's share is taken back from the withholdings and the payslip gets its note.
void sbAliquoteDecontribuzionePremi(CalcoloBustaContext* ctx, const char* anagrafica, char* busta,
                                    char* altriDati, const char* nuovoConguaglio, char* sBuste,
                                    const char* totale);
// "Su <base> euro non sono stati calcolati contributi c/dip." in the first free note line.
void sbMessaggioContributiNonCalcolati(CalcoloBustaContext* ctx, const char* sBuste);
// The two supplementary relief amounts (S data 440 and 447).
void sbImportiRiduzioneSupplementare(CalcoloBustaContext* ctx, const char* anagrafica,
                                     const char* supplementari, const char* busta,
                                     const char* nuovoConguaglio, char* sBuste);

}  // namespace kal::payslip
