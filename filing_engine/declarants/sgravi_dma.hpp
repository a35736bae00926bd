#pragma once
// The relief rows of the public-sector pay record "IC": ten rows, each a reference year and
// month, a two-character relief code and two amounts (7-byte decimals). They carry the 30%
// relief of the South (from the payslip's body contributions, with the January and February 2021
// arrears), the IVS contribution exemptions of items 10465-10470, item 10625 and the two 2022
// indemnities (pay-item classes "INDENN" and "INDEN2").
//
// Row i (0-9) of the pay record: year 1884 + 2i, month 1904 + 2i (2-byte integers), code
// 2025 + 2i, first amount at 269 (row 0), 276 (row 1), 1932 + 7(i - 2) (rows 2-9), second amount
// at 922 + 7i. A row is empty when year, month and code are all empty.

namespace kal::filing {

constexpr int RIGHE_AGEVOLAZIONE_DMA = 10;

// 1 when row `riga` holds exactly that year, month and 2-character code.
int fnTrovaRigaAgevolazione(const char* record, int riga, int anno, int mese, const char* codice);
// 1 when row `riga` is empty.
int fnRigaAgevolazioneVuota(const char* record, int riga);
// Empties year, month, code and first amount of row `riga`.
void sbAzzeraRigaAgevolazione(char* record, int riga);
// Takes the first row that is empty or already holds (year, month, code), sets its key and adds
// the amounts (7-byte decimals, either may be null) to its second and first amounts. The row's
// index, or -1 when all ten rows hold other keys (nothing is written).
int fnAggiungiRigaAgevolazione(char* record, int anno, int mese, const char* codice,
                               const char* secondoImporto, const char* primoImporto);

// The 30% relief of the payslip for the employee: 30% of the employer contributions of the
// payslip's bodies (third amounts of its other data), or, on the base payslip of December 2020,
// of the contributions on the pay net of the thirteenth month. `importo` (7-byte decimal)
// receives the relief rounded to the currency; the result is the number of bodies counted, 0
// when no relief applies (company without the relief, "S" at 291 of the payroll company record;
// employee excluded or outside the relief period of the C data).
int fnAgevolazione30Dma(const char* parametri, const char* recordAzienda, const char* dipendente,
                        const char* busta, char* importo);
// The same for January 2021: never the December rule, and only when the C data mark the January
// relief (2-byte value at 1584).
int fnAgevolazione30DmaGennaio2021(const char* parametri, const char* recordAzienda,
                                   const char* dipendente, const char* busta, char* importo);

// The relief code of the declaration period: "12" up to 2020, "17" in 2021 and 2022 before July,
// "36" from July 2022. Two characters into `codice`.
void fnCodiceAgevolazione30(const char* parametri, char* codice);

// The exemption rows of the payslip's IVS reduction items 10465-10470, with base and rate read
// from the payslip's calculation log.
void sbRigheEsoneroDma(const char* recordAzienda, const char* busta, char* recordRetributivo);
// The rows "57" of item 10625 (its amount as the row's second amount).
void sbRigheVoce10625Dma(const char* recordAzienda, const char* busta, char* recordRetributivo);

// The relief rows of the pay record for one payslip (`busta`) or for the employee's month
// without one (null), in this order: the 30% relief by period (January 2021, the arrears of
// February and March 2021, any other period with the exemption and item-10625 rows of workers
// whose reduction is declared here), the "INDENN" rows of July 2022 and the "INDEN2" rows.
// `recordAzienda` is the payroll company record, null when it could not be read. The employee's
// payslips are read in the current payroll folder.
void sbRigheAgevolazioniDma(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* busta, char* recordRetributivo);

}  // namespace kal::filing
