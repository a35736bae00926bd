#pragma once
// The children of an employee's family unit as the family allowance sees them: those who reached
// the age limit of their allowance by the payslip's month, listed to the user or taken out of the
// unit, and the children whose age cannot be known.

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int FIGLI_LETTURA = 1;
inline constexpr int FIGLI_AGGIORNAMENTO = 3;

// The dependent children ('F', 'P') of the payslip's year and employee in the company's family
// archive whose age limit (birth month + 1 of birth year + their limit years; 99 years: none) has
// come by the payslip's month. Mode 1 counts them into `conteggio` and tells the user (a question
// when the unit is recounted automatically: 1 when he agrees, else the count becomes 0); mode 3
// marks them no longer dependent. 0 otherwise, -1 when the archive cannot be opened or written.
int fnFigliLimiteEtaAssegni(CalcoloBustaContext* ctx, int* conteggio, int modo);

// Warns once when a child of the payslip's year and employee has neither a birth date nor a tax
// code: the tax deduction from March 2022 cannot be calculated for him.
void sbAvvisoFigliSenzaDataNascita(int azienda, const char* busta);

}  // namespace kal::payslip
