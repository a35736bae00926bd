#pragma once
// The building-fund slots of the worker's second pay record of the month (tele_r2): each pay item
// of a class beginning "RECAS" declares its amount, raised by what the building workers' fund
// accrues on it, in the first free slot, with the two codes of the fund entry its class names.

#include <string_view>

namespace kal::filing {

constexpr int SLOT_CASSA_EDILE_TELE_R2 = 10;

// Slot k of `teleR2` (k = 0 to 9; free while its amount is zero): codes at 38 + 2k and 48 + 2k
// and the amount at 58 + 7k for k below 5; codes at 153 + 2k and 163 + 2k and the amount at
// 148 + 7k from 5.
//
// Stores item `indice` of the pay-item record `causali`, of class `classe`, in the first free
// slot: its amount rounded to the cent, raised by fnMaggiorazioneCassaEdile (with the item's
// quantity as hours and the payslip's daily hours at 1230 as divisor, part 'P', selector mode 1)
// and rounded again. The slot's codes are the pay-item record's codes at 1308 + 2n and 1328 + 2n
// of the entry n the class names: 1 for "RECASS", its digit for "RECAS2" to "RECAS9", 10 for
// "RECASA"; any other class beginning "RECAS" stores no codes. 1 stored; 0 when every slot is
// taken (nothing is stored).
int fnSlotCassaEdileTeleR2(const char* ditta, const char* dipendente, const char* busta,
                           const char* causali, int indice, std::string_view classe, char* teleR2);

}  // namespace kal::filing
