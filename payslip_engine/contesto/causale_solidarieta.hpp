#pragma once
// Which solidarity-fund items a payslip treats as wage supplement.

namespace kal::payslip {

// 1 for "SOLFIG", and for "SOLID1", "SOLID2", "SOLID3" when the new-adjustment record marks the
// item with 'X' (its first, second or third mark); else 0. Without a record only "SOLFIG" is.
int fnCausaleSolidarietaEsclusa(const char* personalizzazione, const char* datiNuovoConguaglio);

}  // namespace kal::payslip
