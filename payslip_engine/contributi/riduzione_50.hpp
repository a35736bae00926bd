#pragma once
// The 50 % reduction of the employee's own contributions over a reduction period recorded in his
// F data (from the payslips of October 2022): the month's reduction becomes item 10510, and the
// driver hands it on to the relief step, which takes it off its own item. In the first and the
// last month of the period only the days inside the period count. And the capping of the IVS
// reduction item 10465 at what is left of the employee's contributions once item 10510 and the
// other reductions are taken off.
//
// Amounts, rates and bases are 7-byte decimals.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the calculation month lies in the reduction period and is October 2022 or later (months
// only are compared); the period's start and end (day numbers) go to `inizio` and `fine` whenever
// the F data were read with both dates set.
int fnPeriodoRiduzione50(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                         const char* busta, int32_t* inizio, int32_t* fine);

// The payslip's base for the reduction: the whole base in the months inside the period; in its
// first or last month (base payslips) the unrounded base less the employer's top-up of sickness
// statements begun before the period, proportioned to the days inside the period, to the euro.
void fnImponibileRiduzione50(CalcoloBustaContext* ctx, int ditta, const char* busta,
                             const char* base, const char* nonArrotondato, int32_t inizio,
                             int32_t fine, char* risultato);

// The paid days less the days the S data leave out of the reduction (when 1 to 31 and not above
// them).
int fnGiorniRetribuitiNetti(const CalcoloBustaContext* ctx, int giorni);

// The employer's top-up of the payslip's sickness and maternity statements whose event began
// before `inizio`, and their days.
void sbImportiEsclusiProspetti(CalcoloBustaContext* ctx, int ditta, const char* busta,
                               int32_t inizio, char* importo, int* giorni, const char* oreGiorno);

// The employee's attendance days from `dal` to `al` (one month) that count for the reduction.
int fnGiorniPresenzaPeriodo(CalcoloBustaContext* ctx, int ditta, int* giorni, const char* busta,
                            int32_t dal, int32_t al);

// Item 10510 of the month; `riduzione` receives the unrounded reduction X (left untouched when
// the reduction does not apply).
void sbRiduzione50Mese(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                       char* busta, char* altriDati, char* riduzione);

// Item 10465 capped at the employee's contributions left after items 10510, 10466, 10467 and the
// supplementary relief of the S data.
void sbRiduzioneACapienza(CalcoloBustaContext* ctx, const char* anagrafica, const char* busta,
                          const char* nuovoConguaglio);

}  // namespace kal::payslip
