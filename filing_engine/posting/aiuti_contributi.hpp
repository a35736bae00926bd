#pragma once
// Small helpers shared by the contribution items of a payslip: the days and hours of a posting,
// the total of the "AUTOTR" items, the base and kind-'A' payslip tests, the payment period of a
// contribution, the exclusion of a code through the general table, a percentage posting and the
// group codes of sections 129, 137 and 138.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// Days, hours and weeks of the posting from the payslip: only for a kind-'B' payslip, or a
// kind-'A' payslip with 'N' at 12; other payslips leave the posting untouched.
void sbImpostaGiorniImportoVoce(VoceDM10* voce, const char* busta);

// The sum (7-byte decimal) of the payslip's item amounts whose pay item has the class "AUTOTR",
// each rounded to the whole currency unit and taken positive. 0 when the payslip's pay-item record
// cannot be read (the total is then zero), else 1.
int fnTotaleCausaliAUTOTR(const char* busta, char* totale);

// 1 when the company's payslips hold the payslip of the same year, employee and month, kind 'B'
// (respectively 'A') and number 0; else 0. An archive that cannot be opened is shown.
int fnEsisteBustaBaseAzienda(const char* busta, int azienda);
int fnEsisteBustaTipoAAzienda(const char* busta, int azienda);

// Months of the payment period of a contribution-rate record: 1, 3, 4, 6 or 12 for periodicity
// '1' to '5' at 72; 0 otherwise.
int fnMesiPeriodicitaVersamento(const char* tcosol);

// The months of the contribution period that ends with the payslip's month: from `*primoMese` to
// the month; 0 when the month is none of the rate record's payment months (nothing to post), 1
// otherwise.
int fnPeriodoContributo(const char* tcosol, int mese, int* primoMese);

// 1 when the 4-character code is excluded by the general table (from 2006, with a qualification
// record: its first place in the table's 60 codes carries 'X', or the qualification has 'S' at
// 539); else 0.
int fnCodiceEsclusoTabellaTabe(const char* tabqu, int anno, const char* codice);

// Posts one item of the code: the given amount (7-byte decimal) when there is one, else base x
// rate % rounded to the whole currency unit. 1 when that amount is not zero, else 0. A failed
// posting gives -1.
int fnPostaVocePercentuale(const char* parametri, const char* mtele, const char* tabqu,
                           const char* base, const char* aliquota, const char* importo,
                           const char* codice);

// The 3-character group code of a contribution code for sections 129 ("D50", "D60", "D75",
// "D00") and 137, 138 ("H01" to "H21"); blanks for any other code.
void sbCodiceGruppoD(const char* codice, char* gruppo);
void sbCodiceGruppoH(const char* codice, char* gruppo);

}  // namespace kal::filing
