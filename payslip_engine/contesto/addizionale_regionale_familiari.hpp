#pragma once
// The rules of the regional surcharge tables ("/usr/base/addreg") that depend on the worker and
// the family: the bands raised for a large family, the table's variant for disabled workers, the
// reduced rate of low incomes and the deductions for dependent members of the years from 2017,
// and the age test of the young worker who moved region.

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// From 2017, when the table raises the bands (amount at AR_AUMENTO_FASCE) and the dependants reach
// the table's number: every band up to the first with no upper bound is raised by the amount
// (band 0 keeps its lower bound) and its width recomputed.
void sbSpostaScaglioniAddReg(int anno, char* tabella, int familiari);

// The table's variant for disabled workers (type 2 of the same region and year), when the region
// has one: the answer kept in `risposta` ('S', 'N', 0 not asked yet) decides, or the user is asked
// once. True when `tabella` was replaced by the variant.
bool sbTabellaAddRegDisabili(char* tabella, int32_t* risposta);

// From 2017: the reduced rate for incomes up to `limite` (raised per dependant), the deduction for
// dependent children, the special rate and the special deduction for members with the table's
// condition, applied to `addizionale`, which never falls below zero. `familiari` is the number of
// dependent children, `altri` the other count the table tests.
void sbDetrazioniAddReg(int anno, const char* anagrafica, const char* tabella, core::Dec reddito,
                        core::Dec& addizionale, int familiari, int altri, core::Dec limite);

// 1 when the worker's two region codes differ and he is under 45 on 31 December of `anno`.
int fnEtaSotto45(const char* anagrafica, int anno);

// The number of the worker's children born in `anno` (members of kinds "P" and "F"), read as the
// regional deductions read them (`tabella` gives the region).
int fnFigliNatiNellAnno(const char* anagrafica, const char* tabella, int anno);

}  // namespace kal::payslip
