#pragma once
// Periodic sickness, maternity, injury and occupational-disease events: a statement marked
// periodic stays open from one month to the next until it is settled. At a calculation or entry
// the user is asked whether the open event of the month before still goes on ("no" settles it);
// at a deletion whether a settled one is to be opened again. Also the waiting-period days of an
// event and the widening of an event to the whole month when the month's chain of periodic
// sickness events covers it.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The question on the open periodic event of the month before: `infortunio` 0 sickness and
// maternity (archive "buste"), 1 injury and occupational disease ("infor"). The two records go
// on to the attendance refresh.
void sbChiediEventiAperti(CalcoloBustaContext* ctx, char* primoRecord, char* secondoRecord,
                          int infortunio);
// At a deletion: the question on a periodic event the month before had settled.
void sbAvvisoEventiSaldati(CalcoloBustaContext* ctx, int infortunio);
// Writes the statement back settled ('S', settled at a calculation 'C') or open again ('A',
// opened at a deletion 'V'): 1 on an archive error (shown), else 0.
int fnSaldaEventoPrecedente(CalcoloBustaContext* ctx, const char* prospetto, char* primoRecord,
                            char* secondoRecord, int infortunio);
int fnRiapriEventoPrecedente(CalcoloBustaContext* ctx, const char* prospetto, int infortunio);
// The waiting-period days of the statement's event within its period into `giorni` (7-byte
// decimal): working days from the period's first day up to two days after the event's first
// day; for a fixed-amount employee also holidays that are not Sundays, and Saturdays when the
// daily divisor is not 22 and the employee is full-time. The days are read from the employee's
// calendar through the context. 0 done, 1 when the calendar cannot be read (no days).
int fnGiorniCarenzaEvento(CalcoloBustaContext* ctx, const char* anagrafica,
                          const char* recordQualifica, const char* prospetto, char* giorni);
// Widens [primo, ultimo] to the chain of periodic sickness events of the employee's month when
// that chain runs from the month's first to its last day (day numbers).
void sbEstendiPeriodoEvento(CalcoloBustaContext* ctx, int32_t primoGiornoMese,
                            int32_t ultimoGiornoMese, int32_t* primo, int32_t* ultimo);

}  // namespace kal::payslip
