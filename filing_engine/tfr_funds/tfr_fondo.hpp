#pragma once
// Severance pay (TFR) paid to the INPS treasury fund or to a pension fund: the CF, TF and RF codes
// of a worker's declaration. The monthly quotas come from the worker's payslips, the quotas of the
// months before the worker's fund choice are collected once in the month after it and revalued at
// the ISTAT rate, and the contributions on the quotas are computed at the qualification's rate.
//
// A twelve-month array is 12 consecutive 7-byte decimals, entry k - 1 for calendar month k.

#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

constexpr int LUNGHEZZA_DODICI_MESI = 12 * LUNGHEZZA_DECIMALE_VOCE;

void sbAzzeraDodiciMesi(char* mesi);
void sbSommaDodiciMesi(const char* origine, char* destinazione);
// Total of the 12 entries into the 7-byte decimal `totale`.
void sbTotaleDodiciMesi(const char* mesi, char* totale);
// Total of the entries of the months after the run's month.
void sbTotaleMesiSuccessivi(const char* parametri, const char* mesi, char* totale);

// The yearly additional rate on the severance-pay quotas, per cent: 0 before 2008, from 0.19 in
// 2008 to 0.28 from 2014.
core::Dec sbAliquotaAnnuaFondoTFR(int anno);

// The revaluation of the quotas of `mesi` up to the 16th of the month after the run's month, at
// the ISTAT rate of each quota's year, rounded to the currency, into `importo`. 0 done; 1 when an
// ISTAT rate cannot be read (the amount computed so far is in `importo`).
int fnRivalutazioneQuoteTFR(const char* parametri, const char* mesi, char* importo);

// Posts one item of the family for the worker of `mtele`: the amount (7-byte decimal) goes with
// the codes of the family only; for "CF03" the year and month of the item are the period of
// `mtele` when `valore` is 2012 or later, else `valore` and 12. The posting engine's result.
int fnPostaVociFondoTFR(const char* parametri, const char* mtele, const char* codice,
                        const char* importo, int valore);

// 1 when the payslip archive of the current company folder holds a base or additional payslip of
// the employee (master record `dipendente`) of `anno` from month `mese` to `meseFine` whose
// termination closes the current employment; -1 when the archive cannot be opened (shown); else 0.
int fnEsisteBustaRapportoCorrente(const char* dipendente, int anno, int mese, int meseFine);

// 1 when the declaration archive of the code's section already holds the record of the posting
// `voce` with the code `codice` for month `mese` of `anno` (for "CF01" only one with an amount);
// 0 otherwise, also when the code is not in its table.
int fnEsisteVoceFondoPeriodo(const VoceDM10* voce, int mese, int anno, const char* codice);

// 1 when a base or additional payslip of the employee of that month holds a pay item whose class
// is `classe`; -1 when the payslip archive cannot be opened (shown); else 0.
int fnEsisteCausaleClasseBuste(const char* parametri, int azienda, int anno, int mese,
                               int dipendente, const char* classe);

// The quotas of the eleven months before the run's month, collected in the month after the
// worker's treasury-fund choice: CF02, its revaluation CF11, TF12, RF01 and TF16, written back
// into the month's payslips. `azienda` is the company's payroll record, `dipendente` the employee
// master record, `datiDipendente` the employee's supplementary master record (dipa).
void sbPostaVociFondoTFRBusta(const char* parametri, const char* mtele, const char* azienda,
                              const char* dipendente, const char* datiDipendente,
                              const char* qualifica);

// The TFR codes of one base or additional payslip: CF01, TF01, TF02, TF13, TF14 and RF01.
void sbPostaCodiciFondoTFR(const char* parametri, const char* mtele, const char* azienda,
                           const char* dipendente, const char* datiDipendente, const char* busta,
                           const char* recordB, const char* qualifica);

}  // namespace kal::filing
