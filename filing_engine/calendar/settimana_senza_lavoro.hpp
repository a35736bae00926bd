#pragma once
// Weeks of a part-time worker coded as fully paid that hold no work in the attendance sheet.

namespace kal::filing {

// Looks at the attendance sheet of company `azienda` ("/usr/pag/%04d/pres") for the payslip's
// employee on day `giorno` (a 4-byte day number) or, with `giorno` null, on the days of week
// `settimana` within the month of the payslip's start date (1969). A day with ordinary hours,
// or whose first event slot with hours is of a present kind ('P' at 43), paid ('S' at 123) or of
// an item with a declaration code, sets `*esito` to 0 (the week is written). When no day has an
// event slot with hours (or there is no day), `*copertura` becomes 'D' and `*esito` 0; otherwise
// `*esito` is 1 (the week is dropped). The archives that cannot be opened are shown and leave
// `*esito` 0 and the coverage as it was.
void sbVerificaSettimanaEventiPresenze(int azienda, const char* busta, const char* giorno,
                                       int settimana, char* copertura, int* esito);

}  // namespace kal::filing
