#pragma once
// Readers of a worker's other declaration records and payslips that the exemption builders
// share: the exemption progressives of his other records, the totals of the event groups, whether
// a payslip of the record starts within the exemption, the average part-time percentage of the
// exemption's year and the months whose arrears are already declared. Amounts are 7-byte
// decimals.

namespace kal::filing {

// The exemption progressives (tele_r 1637, 1644, 1658, 1665) of the worker's other "DC"
// records: first those of the month before the record's (`recordDenuncia`, mtele), then those of
// its own month with another progressive, any position; only records whose exemption kind
// (1692) is `tipo` (any kind when `tipo` is below 1). The last record found gives the outputs,
// each null when not wanted; none found leaves them as they are.
void sbImportiTeleRAltreDenunce(int azienda, const char* recordDenuncia, char* importo1,
                                char* importo2, char* importo3, char* importo4, int tipo);

// Adds the first four amounts of the event groups 1 to `gruppi` of the tele_r work record into
// the totals and copies the fifth of the last into `ultimo` (each output may be null): the sums
// of the exemption's months so far. Returns `gruppi`.
int sbTotaliGruppiEvento(const char* record, int gruppi, char* totale1, char* totale2,
                         char* totale3, char* totale4, char* ultimo);

// 1 when a base or additional payslip of the employee (`dipendente`) of the month of the
// declaration record `recordDenuncia` belongs to that record (its INPS position is read, its
// new-adjustment data are readable and it is not another relationship's) and its period starts
// (1969) on or after the exemption's start (485 of `datiSupplementari`); 0 otherwise, also when
// "/usr/pag/<company>/buste" cannot be opened (said).
int fnBustaDalPeriodoEsonero(const char* parametri, const char* dipendente,
                             const char* datiSupplementari, const char* recordDenuncia);

// `media` = the average, rounded to 2 decimals, of the part-time percentage over the twelve
// months of the exemption's year from the month of its start (485); when that year ends before
// (`anno`, `mese`), the twelve months after it, not past the month of the exemption's end
// (473). A month before (`anno`, `mese`) counts only when the worker (`lavoratore`) has a "DC"
// record of it, with the percentage (274) of the last one (100 when zero); the month in work and
// the later ones count with `corrente`. 1 when a month counted had a record with percentage
// zero, else 0 (`media` untouched when no month counted or the start is missing).
int fnMediaPercentualeAnnoEsonero(int azienda, const char* lavoratore, int mese, int anno,
                                  const char* corrente, char* media, const char* datiSupplementari);

// For each declaration month `daMese` to `aMese` of `anno` and each of the worker's "DC"
// records of it (`lavoratore`, any position) whose tele_r and tele_r2 records are read (the
// month is left at the first that is not), marks with 1 in `eventi` and `dichiarati` (indexed 1
// to 12) each month of reference i from `daRiferimento` to `aRiferimento` for which the record
// carries an item of `codice` (4 characters) for (i, `annoRiferimento`) or whose event group i
// has amounts. When `anno` is the reference year and the declaration month is not yet marked in
// `eventi`, it is marked when the record carries an item of the code for it, or when its
// exemption kind (1692) is `tipo1` or `tipo2` (when positive) and the record's own month has
// event amounts.
void sbSegnaMesiArretratiDichiarati(const char* parametri, int anno, const char* lavoratore,
                                    const char* codice, int* eventi, int* dichiarati, int daMese,
                                    int aMese, int daRiferimento, int aRiferimento,
                                    int annoRiferimento, int tipo1, int tipo2);

}  // namespace kal::filing
