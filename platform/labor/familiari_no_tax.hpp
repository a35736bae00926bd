#pragma once
// The dependants of a loaded family buffer (familiari_carico) as the No Tax Family deduction of
// 2005 and 2006 reads them, for both payrolls: the months of a dependant turned into the codes of
// the table's amounts, whether a dependant's codes and shares stay the same all year, and the
// months after the end of a relationship taken off.

#include "platform/core/decimale.hpp"

namespace kal::labor {

// The member slots of a loaded buffer: 13 in the data of a year before 2015, then 25.
int fnMembriFamiliari(const char* familiari);
// The code of dependant `membro` in month `mese` (0-11), and his share of that month.
char fnCodiceMeseFamiliare(const char* familiari, int membro, int mese);
core::Dec fnPercentualeMeseFamiliare(const char* familiari, int membro, int mese);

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
