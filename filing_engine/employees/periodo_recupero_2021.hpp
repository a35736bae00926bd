#pragma once
// The periods of the South decontribution by the company's starting month (payroll company
// record, 2-byte integer at 443): the declarations it applies to, and the declarations of 2021
// from which a company that chose the recovery from October 2020 ('S' at 445) recovers it; and
// the end of its declaration as a contribution item (June 2022).

namespace kal::filing {

// 1 when the company's option at 445 is 'S', `anno` is 2021 and `mese` is not before the company's
// month at 443; else 0 (also without a company record).
int fnPeriodoRecupero2021DaMeseAzienda(int mese, int anno, const char* recordAzienda);

// 1 when the company's month at 443 is 0, or `anno` is after 2021, or it is 2021 and `mese` is
// not before that month; else 0 (also without a company record).
int fnPeriodoDopoMeseAzienda(int mese, int anno, const char* recordAzienda);

// 1 when the declaration period of the parameters is later than June 2022; else 0.
int fnPeriodoDopoGiugno2022(const char* parametri);

}  // namespace kal::filing
