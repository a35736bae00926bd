#pragma once
// The carried recovery item "RICODE" of a ceased collaborator's main payslip: the net the
// year-end adjustment leaves on it (taken off it, a '-' item) or the amount it could not bear
// (a '+' item), carried to the payslip that closes the collaboration.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

inline constexpr const char* PERSONALIZZAZIONE_RICODE = "RICODE";

// Moves the payslip's positive net (its two net fields cleared) into a '-' "RICODE" row, or,
// without one, its positive amount to carry (cleared) into a '+' row, at the first free row;
// nothing with neither amount or without a free row. Without the item's definition the payslip
// stops (the amount would be lost) and the payslip is left as it was.
void sbInserisciCausaleRICODESub(CalcoloBustaSubContext* ctx, char* busta);

}  // namespace kal::collab
