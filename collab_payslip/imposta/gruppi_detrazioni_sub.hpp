#pragma once
// The payslip's deduction fields that the tax steps handle together. The month's group: the
// payslip's work, spouse, children, other members and child-in-place deductions with the further
// deduction of D.L. 3/2020 of the month, kept in the adjustment data. The adjustment's group: the
// same six deductions of the year-end adjustment, all in the adjustment data.

#include "platform/core/decimale.hpp"

namespace kal::collab {

enum class GruppoDetrazioniSub { Mese, Conguaglio };

// Clears the group's six fields (`busta`: the payslip; `datiConguaglio`: its adjustment data).
void sbAzzeraCampiGruppoBustaSub(char* busta, char* datiConguaglio, GruppoDetrazioniSub gruppo);
// The total of the group's six fields.
core::Dec fnTotaleCampiGruppoBustaSub(const char* busta, const char* datiConguaglio,
                                      GruppoDetrazioniSub gruppo);

}  // namespace kal::collab
