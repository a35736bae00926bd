#pragma once
// Helpers of the year's TFR and pension-fund figures: the INPS base a fund element does not
// cover, stored as the next element row of the numeric card; the fund rate left by an exempt
// share; and the year's pension-fund benefit and productivity-bonus share of the payslips.

#include <cstdint>

namespace kal::payslip {

// The part of amount `importo` (7-byte decimal) not covered by the INPS bases of payslips `busta`
// and `altra` (only `altra`'s when they are the same payslip) nor by the element rows already set
// on the card `scheda`, into its first free element row with `altra`'s qualification percentage.
// Nothing when the three rows are set.
void sbAggiungiRigaImponibileEsente(const char* busta, const char* altra, char* scheda,
                                    const char* importo);

// The pension-fund rate of the general table `coppia` (the managers' rate for qualification
// "D2") left by the exempt share `percentuale`: into `risultato`, rounded to the currency. 1 when
// the share is 100 (the rate is then left whole), else 0.
int fnQuotaNonCopertaPercentuale(const char* qualifica, const char* percentuale, const char* coppia,
                                 char* risultato);

// The pension-fund benefit of the year's payslips up to `busta` (S data 447 of the base and
// additional payslips of its hiring date; the amount of the termination payslips of its date)
// added to `somma` (7-byte decimal, not cleared).
void fnSommaBeneficioFondoBuste(const char* busta, int flag, char* somma);

// The productivity-bonus share paid into the fund (S data 498) of the employee's payslips of the
// months given, up to the payslip of kind `genere` and number `numero`, of the hiring date given
// (any when null), added to `somma` (not cleared). The walk's result.
int fnSommaQuotaFondoPremiBuste(int anno, int primoMese, int ultimoMese, int dipendente,
                                char genere, int numero, int flag, const int32_t* dataAssunzione,
                                char* somma);

}  // namespace kal::payslip
