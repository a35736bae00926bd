#pragma once
// An amount written in Italian form inside a text ("1.234,56": points between thousands, a comma
// before the decimals), as the payslip's calculation log and the messages show it.

namespace kal::filing {

// Reads the first number after position `posizione` of the terminated `testo` into the 7-byte
// decimal `importo`: characters before the first digit or comma are passed over, points inside
// the number are passed over, a comma starts the decimals and any other character ends the
// number. The offset of the number's first digit or comma from the start of the text, or -1 when
// the text holds none after the position (the amount is then zero).
int fnLeggiImportoDaTesto(const char* testo, char* importo, int posizione);

}  // namespace kal::filing
