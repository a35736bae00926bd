#pragma once
// The days that the periodic events of an item take in the attendance summaries: the days of the
// events of one item for the leave ceilings and whether a whole month went under an event without a
// day worked.

namespace kal::payslip {

struct CalcoloBustaContext;

// The days of the periodic events of the context month's summary (and, in a split month, of the
// month before's events that this payslip pays) whose item is `codice` with personalisation
// beginning `personalizzazione` (five characters) and DM10 code `chiave` (four characters), into
// `totale` (7-byte decimal, cleared first). The days are counted on the sheet with the rest days
// the qualification lets count; for a part-timer of the month the rows of the event's further item
// counted in days are raised to the event's days without its Saturdays. 0.
int sbOreGiorniEventiCausale(CalcoloBustaContext* ctx, char* totale, const char* personalizzazione,
                             const char* chiave, int codice);

// 1 when the main payslip of a whole month lies under a periodic event that starts on the 1st,
// runs to the month's end or beyond and whose further item is `codice`, and the employee worked no
// day of the month; 0 otherwise, also when the summary or the sheet cannot be read.
int fnMeseInteroEventoSenzaPresenze(CalcoloBustaContext* ctx, int codice);

}  // namespace kal::payslip
