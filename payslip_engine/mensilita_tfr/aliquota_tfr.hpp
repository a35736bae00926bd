#pragma once
// The rate of the indemnities taxed separately like the TFR (notice, TFR-like items): the
// average rate of a TFR liquidation of the same employment, else the employee's own rate of the
// C data, else the lowest income-tax rate of the tax year; and the withholding at that rate.
// Rates and amounts are 7-byte decimals.

namespace kal::payslip {

// The average rate of the employee's TFR liquidation (kind 'L' payslips) of the year, else of
// the year before, whose hiring date is the payslip's (the same employment); the latest of the
// year when there are several. 1 and the rate in `aliquota` when found, else 0.
int fnAliquotaLiquidazioneTFR(int anno, int dipendente, char* aliquota, const char* busta);
// The rate for an item of tax subjection `codiceFiscale`: the item's own rate `aliquotaRiga` for
// code '6'; otherwise the liquidation's average rate, the C data's rate of the year when set,
// or the first-bracket rate of the tax year's income-tax table (0 when that table is missing).
void sbAliquotaTFR(const char* busta, int anno, int dipendente, int annoFiscale, char codiceFiscale,
                   const char* aliquotaRiga, char* aliquota);
// The withholding on `importo` at that rate, rounded to the cent.
void sbRitenutaAltraIndennita(char* ritenuta, const char* busta, int anno, int dipendente,
                              int annoFiscale, const char* importo, char codiceFiscale,
                              const char* aliquotaRiga);

}  // namespace kal::payslip
