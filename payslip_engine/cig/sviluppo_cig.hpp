#pragma once
// The development of a wage-supplement (CIG) or solidarity-fund item of the payslip from its
// cigsol record: the ceilings of the year (or of the solidarity fund), the reference pay and its
// hourly figures, the integration rate, the gross and net supplement, the share of the additional
// monthly pays the supplement carries, and the amounts of the pay-item row.

#include <string_view>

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

std::string_view codiceCigsol(const char* cigsol);
// The solidarity fund's table of the company and the payslip's INPS position: the reader's answer.
int leggiFondo(int azienda, const char* ditta, const char* busta, char* record);

}  // namespace kal::payslip
