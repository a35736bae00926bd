#pragma once
// The payslip's pay items by class: a pay item's class is the 6 characters at 133 of its
// definition in "/usr/pag/base/causa"; the builders look for items such as the notice pay
// ("PREAV") or the pension-related amount ("POSPEN") by it.

#include <string_view>

namespace kal::filing {

constexpr int NUMERO_VOCI_BUSTA = 40;

// The class of pay item `codice` into `classe` (6 characters). 1 found, 0 no definition.
int fnClasseVoce(int codice, char* classe);

// The index (0 to 39) of the first item of the pay-item record whose class is `classe` (up to 6
// characters, blank-padded for the comparison); -1 when there is none. The list ends at the first
// code of 0 or less.
int fnCercaVoceClasse(const char* causali, std::string_view classe);

}  // namespace kal::filing
