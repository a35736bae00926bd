#pragma once
// The search, over an employee's payslips of the year, for the payslip that terminated his
// employment: the additional payslip that pays a termination has no date of its own and takes it
// from that payslip.

#include <cstdint>

#include "payslip_engine/contesto/contesto_busta.hpp"

namespace kal::payslip {

// The search: the payslip in work, the hiring date the terminating payslip must carry, and what
// was found.
struct RicercaBustaCessazione {
    const char* bustaRiferimento = nullptr;
    int32_t dataAssunzione = 0;
    char busta[DIMENSIONE_RECORD] = {};
    int trovata = 0;
};

// Visitor of the payslip walk. For a payslip in work of kind 'A' whose option is not 'N' the
// payslips of its own month are passed over (3); a payslip marked 'C' at 109 whose hiring date
// (1540) is the searched one is copied into the search, which is marked found, and ends the walk
// (2): the first such payslip of the year is the one. Otherwise 1 (go on).
int fnCercaBustaCessazione(char* busta, void* ricerca);

}  // namespace kal::payslip
