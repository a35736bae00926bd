#pragma once
// The run's lists of authorised wage-supplement (CIG) events that still need the user, kept in
// the work folder ("HOME") and printed into the report at the end of the company's workers:
// "amsoctmp" the authorised events whose recovery has not been requested yet and whose six-month
// deadline is close; "amsocsoltmp" (December only) the solidarity-contract events of the year
// whose TFR recovery has not been computed yet. Both lists have the event list layout of the
// catalogue ("amsoctmp").

namespace kal::filing {

// Make the list empty (an earlier one emptied, or built anew): 0, negative when it cannot be built.
int sbCreaListaEventiCig();
int sbCreaListaEventiSolidarieta();

// Add the event of the "evcig" record `evento` (its final dates, or the first entered ones when
// those are empty) to the list: the add's result (an event already listed fails silently), 0 when
// the list cannot be opened.
int fnScriviListaEventiCig(const char* evento);
int fnScriviListaEventiSolidarieta(const char* evento);

// Fills amsoctmp from the company's evcig: the events whose recovery is not requested (month and
// year 0), not of types 6, 7, 8, 10 and 14, authorised (number and date), marked 'X' at 265 and
// 'N' at 262, whose reference month (the month of the last day, or the authorisation's when
// later) is not after the declaration month and at most 7 months before it, both counted.
// Always 0.
int sbRiempiListaEventiCig(const char* parametri);

// Fills amsocsoltmp from the company's events of the declaration year and the two before: the
// authorised solidarity events (types 11 and 12, 'S' at 10) ending in the declaration year whose
// TFR recovery is not recorded yet. Always 0.
int sbRiempiListaEventiSolidarieta(const char* parametri);

// 1 when the company's "rectfrso" holds the TFR recovery of the event: a record 'A' of the
// event's position, authorisation number and date, of employee 0; else 0 (also when rectfrso
// cannot be opened).
int fnEsisteRecuperoTfrSolidarieta(int azienda, const char* evento);

// Print the list as one numbered message of the company's report; nothing when the list is empty
// or cannot be opened.
void sbStampaListaEventiCig(int azienda);
void sbStampaListaEventiSolidarieta(int azienda);

}  // namespace kal::filing
