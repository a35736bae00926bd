#pragma once
// Periodic sickness, maternity, injury and occupational-disease events: a statement marked
// periodic stays open from one month to the next until it is settled (the questions on the open
// and settled events are asked by the payslip's operations, see interfaccia/
// eventi_periodici_aperti). The waiting-period days of an event and the widening of an event to
// the whole month when the month's chain of periodic sickness events covers it.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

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
