#pragma once
// The dependants of a loaded family buffer (familiari_carico) as the No Tax Family deduction of
// 2005 and 2006 reads them, for both payrolls: the months of a dependant turned into the codes of
// the table's amounts, whether a dependant's codes and shares stay the same all year, and the
// months after the end of a relationship taken off.

namespace kal::labor {

// The dependent months ('X') of each dependant turned into the code of the table amount: "A" an
// other dependant; for a child "H" disabled, "M" inside his period of the higher amount (clipped to
// the buffer's year), otherwise "F". The relationships are the master's (`anagrafica`) for the
// first 13 members, the buffer's for the others.
void sbCodiciMeseFamiliari(const char* anagrafica, char* familiari);

// 1 when the twelve month codes of dependant `membro` are all equal; 0 otherwise.
int fnMesiUguali(const char* familiari, int membro);
// 1 when the twelve monthly percentages of dependant `membro` are all equal; 0 otherwise.
int fnPercentualiUguali(const char* familiari, int membro);

// The months after the month of `dataFine` (day number) blanked in every month map of the buffer
// when the date falls in the buffer's year, and the spouse's and the child-in-the-spouse's-place
// month counts recounted. A zero date changes nothing.
void sbMesiFamiliariFinoAl(char* familiari, int dataFine);

}  // namespace kal::labor
