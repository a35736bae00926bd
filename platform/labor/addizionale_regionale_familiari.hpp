#pragma once
// The rules of the regional surtax tables ("/usr/base/addreg") that depend on the worker and his
// family, for both payrolls: the bands raised for a large family, the table's variant for
// disabled workers, and, from 2017, the reduced rate of low incomes and the deductions for the
// dependent members read from the family archive "detrfam" of the current company folder.

#include <cstdint>

#include "platform/core/decimale.hpp"
#include "platform/labor/familiari_carico.hpp"

namespace kal::labor {

// The worker's family as his master gives it: his family-deductions choice ('N' none), the year
// of his family records and his code; and how a family archive that cannot be opened is shown.
struct FamigliaAddReg {
    char detrazioniFamiliari = ' ';
    int anno = 0;
    int lavoratore = 0;
    ErroreFamiliari errore = nullptr;
};

// A question to the user (0 yes).
using DomandaAddReg = int (*)(int riga, int colonna, int riservato, int stile, const char* testo);

// From 2017, when the table raises the bands (amount at AR_AUMENTO_FASCE) and the dependants reach
// the table's number: every band up to the first with no upper bound is raised by the amount
// (band 0 keeps its lower bound) and its width recomputed.
void sbSpostaScaglioniAddReg(int anno, char* tabella, int familiari);

// The table's variant for disabled workers (type 2 of the same currency, region and year), when
// the region has one: the answer kept in `risposta` ('S', 'N', 0 not asked yet) decides, or the
// user is asked once through `domanda`. True when `tabella` was replaced by the variant.
bool sbTabellaAddRegDisabili(char* tabella, int32_t* risposta, DomandaAddReg domanda);

// From 2017: the reduced rate for incomes up to `limite` (raised per dependant), the deduction for
// dependent children, the special rate and the special deduction for members with the table's
// condition, applied to `addizionale`, which never falls below zero. `familiari` is the number of
// dependent children, `altri` the other count the table tests.
void sbDetrazioniAddReg(int anno, const FamigliaAddReg& famiglia, const char* tabella,
                        core::Dec reddito, core::Dec& addizionale, int familiari, int altri,
                        core::Dec limite);

// The number of the worker's children born in `anno` (members of kinds "P" and "F"), read as the
// regional deductions read them (`tabella` gives the region).
int fnFigliNatiNellAnno(const FamigliaAddReg& famiglia, const char* tabella, int anno);

// The age test of the young worker who moved region: 1 when his region of residence and his
// region at 1 January differ and he is under 45 on 31 December of `anno` (born on `nascita`).
int fnSottoQuarantacinqueAnni(int regioneResidenza, int regioneFiscale, int32_t nascita, int anno);

}  // namespace kal::labor
