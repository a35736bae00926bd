#pragma once
// Payroll archive services used by the declaration engine: the company panel's calculation dates.
//
// The company panel shows, per company, when the monthly declaration of each month was last
// computed (or its months reset). The dates live in the company's archive "pannello" of the
// labour area ("/usr/lav/<company>/pannello", 64-byte records, created on first use): section
// letter at 0 ('A' employees, 'B' collaborators), year (2-byte integer) at 1, month (2-byte
// integer) at 3, date of the calculation (4-byte day number) at 5; key: letter, year, month.

namespace kal::labor::files {

// Records today's date as the calculation date of the months `daMese` to `aMese` of `anno` for
// the section `lettera` ("A" or "B") of the company. 0 done; 1 when the arguments are not valid
// (letter other than A or B, company not from 1 to 9999, months not 1 to 12 in order) or the
// archive cannot be created, opened or written.
int fnPannelloAzienda_ScriviDataCalcoloW32(const char* lettera, int ditta, int anno, int daMese,
                                           int aMese);

}  // namespace kal::labor::files
