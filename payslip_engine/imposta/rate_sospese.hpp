#pragma once
// Withholdings taken back in monthly instalments on the main base payslip: the taxes and
// contributions whose payment was suspended (three plans of the employee's supplementary data,
// items "IRPSOS" ... "ALTSOS"), and the tax and surcharge amounts of the employee's C data (items
// "IRPFOR" ... "IALFOR"), whose last month takes what is left and whose termination payslip takes
// the whole remainder. Each calculation rebuilds the instalment rows: the item's earlier row goes,
// and a locked '-' row with this month's instalment takes its place.

#include <string_view>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The row of the personalisation (six characters) that an instalment replaces: the first row
// carrying it whose sign is not '+' (with `soloTrattenute` only a '-' row), else the first free
// row; the row is emptied. When `importo` (7-byte decimal) is above zero, the '-' definition of the
// personalisation fills it, locked, with the amount rounded to the currency as unit value and
// amount, and the rows are compacted; otherwise the rows are compacted without it. 1 when the row
// was set; 0 when not (no row, nothing to withhold, no definition, an item the payslip kind does
// not admit).
int fnImpostaRigaRataBloccata(CalcoloBustaContext* ctx, const char* personalizzazione,
                              const char* importo, bool soloTrattenute);
// The same for an item whose rows and definition may have any sign: the first row of the
// personalisation, else the first free row, from its first definition.
int fnImpostaRigaImportoBloccato(CalcoloBustaContext* ctx, const char* personalizzazione,
                                 const char* importo);

// The family bonus BONFAM on the main base payslip of the month that the employee's
// supplementary data name, with their amount; the row is rebuilt at each calculation.
void sbInserisciCausaleBONFAM(CalcoloBustaContext* ctx);

// 1 when the reduction percentage of the suspended amounts applies to the item: always but for
// "ALTSOS", which takes it only when the master's two suspension flags (469, 470) are both 'S'.
int fnRiduzioneSospesoApplicabile(const CalcoloBustaContext* ctx, const char* personalizzazione);

// The instalment of one suspended item for the payslip's month, from `inizio` to `fine` (day
// numbers of the first days of the plan's first and last months): worked out once from the total
// (or the reduced total) and stored in the supplementary record `dati`, which is then written
// back; capped at what is still due. The item's row is replaced by it (nothing when the total is
// zero).
void sbRataCausaleSospesa(CalcoloBustaContext* ctx, const char* personalizzazione, int inizio,
                          int fine, char* dati, const pds::Campo& rata, const pds::Campo& rate,
                          const pds::Campo& totale, const pds::Campo& pagato,
                          const pds::Campo& ridotto);

// The instalments of the suspended taxes and contributions on a base payslip of number 0 (or
// less): plan 1 for the tax and surcharge items, plan 2 for "INPSOS" (with the instalment of its
// second INPS amount into the payslip's other data the first time it is worked out), plan 3 for
// "ALTSOS".
void sbRateTributiSospesi(CalcoloBustaContext* ctx, const char* busta);

// The block of the payslip visitor of the instalment balance: the item's personalisation and
// the sum of what the year's earlier payslips withheld of it.
struct SommaRataCausale {
    std::string_view personalizzazione;
    core::Dec somma;
};

// Payslip visitor of the instalment balance: adds to the block's sum the amounts withheld
// (stored negative) of the items of the personalisation on one stored payslip, a payslip marked
// 'S' at 120 left out. Answers 1 (go on).
int fnVisitaBustaRataCausale(char* busta, void* dati);

// Adds to `somma` (7-byte decimal, not cleared) the amounts of the personalisation withheld on
// the employee's base payslips of the year before this one (the payslips marked 'S' at 120 left
// out).
void sbSommaRateCausaleAnno(const char* busta, char* somma, const char* personalizzazione);

// The instalment of one item of the C data: total less paid on a termination payslip (both dates
// 0); in the plan's last month what is left after the year's earlier payslips; in its other
// months the stored monthly instalment. Nothing once the whole part of the paid amount reaches
// the whole part of the total.
void sbRataCausaleFor(CalcoloBustaContext* ctx, const char* personalizzazione, int inizio, int fine,
                      const char* dati, const pds::Campo& rata, const pds::Campo& totale,
                      const pds::Campo& pagato);

// The instalment items of the employee's C data on a base payslip of number 0 (or less).
void sbRateCausaliFor(CalcoloBustaContext* ctx, const char* busta);

}  // namespace kal::payslip
