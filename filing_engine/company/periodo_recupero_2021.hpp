#pragma once
// The declarations of 2021 from which a company that chose the recovery of the South
// decontribution from October 2020 recovers it: the company's option (payroll company record,
// 'S' at 445) and its starting month (2-byte integer at 443).

namespace kal::filing {

// 1 when the company's option at 445 is 'S', `anno` is 2021 and `mese` is not before the company's
// month at 443; else 0 (also without a company record).
int fnPeriodoRecupero2021DaMeseAzienda(int mese, int anno, const char* recordAzienda);

}  // namespace kal::filing
