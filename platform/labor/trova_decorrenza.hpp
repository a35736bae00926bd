#pragma once
// The element of the sector-identification table in force at a date. A band of a sector
// ("/usr/pag/base/idsett") keeps one dated element for each change of its rates and workforce
// requirement; the payslip asks for the element of its sector and band in force at its date.

namespace kal::labor::files {

// Length of an element of the sector-identification table, and of the caller's buffer.
constexpr int LUNGHEZZA_ELEMENTO_SETTORE = 1024;

// Looks for the dated element of sector `settore` and band `fascia` in force at `data` (a 4-byte
// day number, as the payslip's date at 33): the element with the latest start not after the date.
// Results:
//   above 0  found: the element's place among the band's elements in order of start (1 the
//            earliest); the element is copied into `elemento`;
//   0        the band has only elements starting after the date: the earliest of them is the one
//            that applies, and it is copied into `elemento`;
//   below 0  no element for the sector and band, the table cannot be opened or the date is
//            missing; `elemento` is left as it was.
// `elemento` (LUNGHEZZA_ELEMENTO_SETTORE bytes) may be null when only the answer is wanted.
int fnLAVTrovaDecorrenzaW32(int settore, int fascia, const char* data, char* elemento);

}  // namespace kal::labor::files
