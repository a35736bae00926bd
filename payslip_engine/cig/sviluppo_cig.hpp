#pragma once
// The development of a wage-supplement (CIG) or solidarity-fund item of the payslip from its
// cigsol record: the ceilings of the year (or of the solidarity fund), the reference pay and its
// hourly figures, the integration rate, the gross and net supplement, the share of the additional
// monthly pays the supplement carries, and the amounts of the pay-item row.

namespace kal::payslip {

struct CalcoloBustaContext;

// Loads the ceilings into `lavoro` (a new-adjustment record): the solidarity fund's when the fund
// flag is 'S' or 'T' and the fund's table gives thresholds, else the year's CIG table. 1 loaded,
// 0 when the year's table or the fund's table cannot be read (the ceilings stay cleared).
int fnCaricaMassimaliCig(CalcoloBustaContext* ctx, char* lavoro, const char* flagFondo,
                         const char* flagMassimaleUnico);

// Copies the table ceilings (`tabella` 1) and/or the fund's ceilings (`fondo` 1) from one
// new-adjustment record to another, then sets the fund's thresholds plus one cent in the target.
void sbCopiaMassimaliCig(char* destinazione, const char* sorgente, int tabella, int fondo);

// Computes one item into its cigsol record `cigsol` from the work record `lavoro` (the reference
// figures of the month) for company `azienda`; `retribuzioneManuale` and `divisoreManuale` (7-byte
// decimals) are the values fixed by hand or null. 0 (also when the company, the supplementary
// data or the tables cannot be read, the record then left as it was).
int fnNuovaCig_SviluppoCausale_Ricalcola2(int azienda, const char* anagrafica, const char* busta,
                                          const char* lavoro, const char* rbuste, char* cigsol,
                                          const char* retribuzioneManuale,
                                          const char* divisoreManuale, int importoFisso, int mese,
                                          int anno);

// The accrual of the additional monthly pays carried by the supplement, added to the accruals in
// deduction of the other data and to their CIG share in the new-adjustment record `lavoro`.
void sbRateiInDetrazioneCig(CalcoloBustaContext* ctx, const char* anagrafica, const char* ditta,
                            const char* cigsol, const char* tabellaGenerale, char* lavoro,
                            char* altriDati, int n);

// Develops row n (0-39, or the context's entry row) from its cigsol record of the work copy:
// 1 when the row was valued from it, 0 when the row has no record or a table is missing (the row
// then left as it was), ORE_PART_TIME_NON_DISPONIBILE when the reference pay needs a reading this
// engine does not do yet (its message shown, the row left as it was): the payslip must stop.
int sbNuovaCig_SviluppoCausali(CalcoloBustaContext* ctx, int n, char* busta,
                               char* datiNuovoConguaglio, char* altriDati);

// Records the event of row n in the work copy of cigsol: the row's former record is deleted and,
// when the item is to be developed (`sviluppo` 'S') or fixed by hand (`manuale` 'X'), a new one
// written with the event's days (day numbers), ceiling (7-byte decimal or null), fund flag
// ('S'/'T', or null) and kind of supplement (1 CIGOR, 2 CIGST, 3 CIGOS, 4 CIGSS, 5 CIGDE, 0 the
// row's own item); its family-allowance days are taken off the payslip's. The ceilings are then
// loaded into the new-adjustment record. 1 recorded, 0 not; ORE_PART_TIME_NON_DISPONIBILE when
// the days need a count this engine does not do yet (the record is not written).
int sbNuovaCig_RegistraCausale(CalcoloBustaContext* ctx, int n, char* busta,
                               char* datiNuovoConguaglio, char sviluppo, int primoGiorno,
                               int ultimoGiorno, const char* massimaleEvento, char manuale,
                               const char* flagFondo, int tipo, const char* flagMassimaleUnico);

// Rounds `quantita` (7-byte decimal) to 2 decimals when the item is a wage-supplement item, by its
// personalisation (or, when null, by its definition), or when the item code is below 1: 1 when
// rounded, else 0.
int fnArrotondaQuantitaCig(int causale, const char* personalizzazione, char* quantita);

}  // namespace kal::payslip
