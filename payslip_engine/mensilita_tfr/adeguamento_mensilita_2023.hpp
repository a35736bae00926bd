#pragma once
// The 2023 adjustment of the 13th and 14th month's pay (items 10622 and 10623) for parental-leave
// days first indemnified at 30 % and, with the restitution of the October 2023 payslip, at 80 %:
// the accrual share of those days is paid again for the difference.

namespace kal::payslip {

struct CalcoloBustaContext;

// The adjustment item of the mode: 10622 for the 13th month (mode 0), 10623 for the 14th.
int fnCodiceCausaleAdeguamentoMensilita(int modo);
// 1 when the payslip's month takes the mode's adjustment: the 13th in November or December 2023;
// the 14th from November 2023 to the company's last month of 2024 for it.
int fnPeriodoAdeguamentoMensilita(const char* ditta, int mese, int anno, int modo);
// 1 when a row of the mode's additional pay (TREDI... or QUATT...) stands on the payslip.
int fnEsisteRigaMensilita(const CalcoloBustaContext* ctx, int modo);
// 1 when the employee's October 2023 base payslip carries a restitution item (10618, 10619).
int fnBustaOttobre2023ConRestituzione(const CalcoloBustaContext* ctx, const char* ditta,
                                      const char* busta);
// Removes the unlocked rows of the mode's item; 1 when the item is due on this payslip.
int fnAdeguamentoMensilitaDovuto(CalcoloBustaContext* ctx, const char* ditta,
                                 const char* anagrafica, const char* busta, int modo);
// The accrual share of one leave payslip at `percentuale`: its S data's accrual base (halved by
// the master's switch of the mode) at the percentage, rounded, times the record's days. `sbuste`
// is the payslip's S data.
void sbQuotaMensilitaBusta(const char* sbuste, const char* anagrafica, const char* giorni,
                           const char* percentuale, int modo, char* quota);
// The same for a leave statement of kind 'N': its accrual base at the percentage (two fifths of it
// for a statement so marked) over each of its indemnified periods.
void sbQuotaMensilitaBustaN(const char* prospetto, const char* anagrafica, const char* percentuale,
                            int modo, char* quota);
// Sets the mode's adjustment row: the difference between the shares at 80 % and at 30 % of every
// leave payslip the October 2023 restitution names.
void sbCalcolaAdeguamentoMensilita(CalcoloBustaContext* ctx, const char* ditta,
                                   const char* anagrafica, const char* busta, int modo);

}  // namespace kal::payslip
