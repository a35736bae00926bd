#pragma once
// The rates of a solidarity fund for the month of a pay record: the last of the fund record's
// three dated rate sets in force, from the record of the firm-size band when the fund's rates
// follow the company's size (the bands of the fund's type, "/usr/pag/base/fosoltip"). Rates are
// 7-byte decimals (percentages).

namespace kal::labor {

// The rates of `fondo` (a "/usr/pag/base/fonsol" record) for the month of `recordPaga` (payslip
// kinds 'A' and 'B' the payslip date, 'C', 'I' and 'L' their own date, else the key's year and
// month) into `aliquotaTotale` and `aliquotaDipendente` (either may be null; both 0 when no set
// is in force). With `selezioneFascia` 'S` and the firm-size average `forza` (7-byte decimal, may
// be null) the fund of the band replaces the record given. The code of the fund whose rates were
// taken.
int fnSelezionaAliquotaFondoSolidarieta(int azienda, const char* recordPaga, const char* fondo,
                                        char selezioneFascia, const char* forza,
                                        char* aliquotaTotale, char* aliquotaDipendente);

// The same for month `mese` of year `anno`. With `primoSemestre2022` 1, in 2021 the funds 10018
// and 10019 split at three workers (up to 3.00 the fund 10016); a FIS fund of the top band above
// 50 workers takes the January 2023 rates from January to June 2022 (with 0: from July to
// December 2022) when the company's payroll record asks for the early reduction.
int fnSelezionaAliquotaFondoSolidarietaPeriodo(int azienda, int mese, int anno, const char* fondo,
                                               char selezioneFascia, const char* forza,
                                               char* aliquotaTotale, char* aliquotaDipendente,
                                               int primoSemestre2022);

// 1 when a fund whose rates follow the company's size (`selezioneFascia` 'S'), for the
// firm-size average `forza` (7-byte decimal), falls in the top band of its type above 50
// workers, the company's payroll record asks for the early FIS reduction, and the month is one of
// January to June 2022 (`primoSemestre2022` 1) or of July to December 2022 (0); else 0.
int fnVerificaFondoSolidarieta2022Sopra50(int azienda, int mese, int anno, const char* fondo,
                                          char selezioneFascia, const char* forza,
                                          int primoSemestre2022);

}  // namespace kal::labor
