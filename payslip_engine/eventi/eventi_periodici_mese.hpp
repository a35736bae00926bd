#pragma once
// The periodic sickness, maternity, injury and occupational-disease events of the attendance
// summaries: the month's events handed to the statement programs, the unpaid events of the months
// before offered for this payslip, and the tests of whether a payslip already paid an event.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The month's summary of the employee into `record` (512 bytes), with its timetable code as the
// answer (0 when there is none), as fnLeggiRipres; on a payslip that covers part of the month, the
// first sickness or injury event (MAL, INF, MAP) that crosses a border of the payslip's period is
// split there into two entries (in the caller's buffer only).
int fnLeggiRipresEventiPeriodo(CalcoloBustaContext* ctx, int dipendente, int anno, int mese,
                               char* record);

// Codes of fnEventoIndennizzatoInBuste that are not pay items.
inline constexpr int EVENTO_CON_PROSPETTO = -99;  // a statement of the event's dates
inline constexpr int EVENTO_CON_CARENZA = -98;    // the contract's waiting-day item of the dates

// 1 when a payslip of the employee for `anno`/`mese` paid the event from `inizio` to `fine`: by a
// sickness or injury statement of those dates (EVENTO_CON_PROSPETTO), by the waiting-day item
// with exactly those dates (EVENTO_CON_CARENZA), or by item `codice` with those dates.
int fnEventoIndennizzatoInBuste(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine, int anno,
                                int mese, int codice);
// 1 when a sickness statement of the payslip (kind 'M' or 'N' of "buste") or, for a payslip that
// took injury statements, an injury statement of "infor" covers the event.
int fnCertificatoBustaPeriodo(const char* busta, int32_t inizio, int32_t fine);
// 1 when the event was paid by a statement of the month after its end.
int fnEventoIndennizzatoMeseSuccessivo(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine,
                                       int annoDopo, int meseDopo, int32_t fineEvento);
// 1 when entry `indice` of the month before's summary `riepilogoPrima` goes on in the payslip
// month's summary under the same event code, with the continuation's end into `fineContinuazione`.
int fnContinuazioneEventoMeseCorrente(CalcoloBustaContext* ctx, const char* riepilogoPrima,
                                      int indice, int codice, const char* evento,
                                      int32_t* fineContinuazione);

// Answer of the checks when a computation they need is missing (told).
inline constexpr int EVENTI_NON_DISPONIBILE = -1;

// The days of the event `codice` of the summary of `anno`/`mese` (of the context month for a
// payslip numbered above 0) that fall before `inizio` (mode 1) or from its start to `fine` (mode
// 0). In mode 0, with `breve` given, an entry of at most three days under an answer above three
// sets it to 1.
int fnGiorniEventoPeriodoPrecedente(CalcoloBustaContext* ctx, int dipendente, int anno, int mese,
                                    int32_t inizio, int32_t fine, int codice, int modo, int* breve);

// The start and the end of entry `i` of a summary: the end no later than the summary month's
// last day unless `propria`.
int32_t inizioVoce(const char* riepilogo, int i);
int32_t fineVoce(const char* riepilogo, int i);

}  // namespace kal::payslip
