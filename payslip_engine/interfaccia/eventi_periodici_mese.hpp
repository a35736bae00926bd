#pragma once
// The periodic sickness, maternity, injury and occupational-disease events of the attendance
// summaries: the month's events handed to the statement programs, the unpaid events of the months
// before offered for this payslip, and the tests of whether a payslip already paid an event.
//
// Routines of eventi/eventi_periodici_mese that apply the rules of the payslip's operations, so
// they sit in its folder, above the rules they call.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The sickness and injury events of the months `anno`/`mese` and `annoPrima`/`mesePrima` that no
// payslip paid: offered for the payslip numbered 0 (a continued sickness already paid is taken
// without asking) and handed to the statements. `mesiSuccessivi` marks the calls for the months
// before the month before. `dataEvasi` receives the end of the last event accepted; `segno1` and
// `segno2` become 'S' when the summary examined is the payslip month's. 1 when an event was
// accepted, 0 when not, EVENTI_NON_DISPONIBILE when stopped.
int fnControllaEventiNonIndennizzati(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                     char* datiBusteCE, char* segno1, char* segno2,
                                     int32_t* dataEvasi, int anno, int mese, int annoPrima,
                                     int mesePrima, int mesiSuccessivi);
// The month's periodic events: the unpaid events of the months before, then each sickness and
// injury event of the payslip month not yet handled goes to its statement. 1 when the events
// table cannot be opened (told), EVENTI_NON_DISPONIBILE when a computation it needs is missing
// (told), else 0.
int sbCaricaEventiPeriodiciMese(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                char* datiBusteCE);

}  // namespace kal::payslip
