#pragma once
// Coverage of a week with a holiday of the attendance sheet on which the worker has no ordinary
// hours: such a week is declared as a week with pay ('2').

namespace kal::filing {

// The coverage of week `settimana` for payslip `busta`, over the week's days in the month of the
// payslip's start date (1969). The days are read from the attendance sheet in order, adding up
// their ordinary hours. With `modo` 0 the first holiday slot ("FES" with an existing event) ends
// the scan; with `modo` 1 a holiday slot followed by a slot with an event marks the day as a
// holiday (a holiday slot followed by none clears the mark for good) and the scan ends after the
// first day so marked. When the scan ended on a holiday and the hours added up to then are zero,
// '2'; otherwise (and without the attendance sheet) `copertura`.
char fnCoperturaSettimanaFestivita(const char* busta, int settimana, char copertura, int modo);

}  // namespace kal::filing
