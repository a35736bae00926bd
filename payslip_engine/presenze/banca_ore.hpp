#pragma once
// The hours bank: the collective agreement (or the employee's choice) turns overtime into
// compensatory rest instead of paying it, by a yearly franchise, a yearly limit of conversion, a
// daily franchise or a monthly percentage of the contract.

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/decimale.hpp"

namespace kal::payslip {

// Whether an hours-bank pay item (personalisation STFIG, GORIP, NGORI, AGORI, MGORI) may be used
// in the payslip: -1 refused, 0 accepted, 1 accepted with a warning. `ore` the hours entered
// (none: null), `riga` the row being entered (its STFIG hours are not counted twice). Other
// items are accepted. The message goes to the run log (mode 0, level 32 for a refusal, 1 for a
// warning), to the payslip's message box (mode 1), or nowhere (any other mode).
int fnControllaCausaleBancaOre(CalcoloBustaContext* ctx, const char* definizione, int modo,
                               const core::Dec* ore = nullptr, int riga = -1);

// The check of an overtime or hours-bank row the user is typing (`entrata` the host's entry row,
// with its hours; `definizione` the item's definition; `riga` the row being entered): -1 the
// item is refused, 1 the hours break the contract's yearly franchise or limit (the user is told
// how to split them), 0 accepted. The texts go to the run log.
int fnControllaBancaOreInserimento(CalcoloBustaContext* ctx, const char* entrata,
                                   const char* definizione, int riga);

// The overtime row `riga` generated from the attendance sheet (event `evento`) turned into
// compensatory rest by the contract's rule: the hours converted go to the payslip's converted
// hours and the row keeps what is paid. `modo` 0 silent, 1 shows the texts, 2 the texts that
// mention the overtime increase; once a text is shown it becomes 0. `importoFestivita` the hours
// of a holiday-in-lieu row, converted when the user agrees; `causaleMaggiorazione` the item whose
// percentage increases the hours when the contract asks for it. 0 hours converted (or the
// question answered yes), 1 nothing done.
int fnConvertiStraordinarioBancaOre(CalcoloBustaContext* ctx, int riga, int evento, int* modo,
                                    core::Dec importoFestivita, int causaleMaggiorazione);

// The daily franchise of the contract (`contratto`) taken from the attendance work archive: for
// each day of the period the first overtime hours up to the franchise; those of event `evento`
// are moved from `ore` to the payslip's converted hours. 1 when the employee's attendance of the
// period was found, 0 otherwise (also when the archive cannot be opened).
int fnFranchigiaGiornalieraPresenze(CalcoloBustaContext* ctx, const char* contratto, core::Dec* ore,
                                    int evento);

// The overtime row's hours increased by the overtime percentage: the percentage of the event's
// overtime item (an event other than the "STD" and "STN" kinds), else of `causale`'s definition.
// 1 with `risultato` = hours x (100 + percentage) / 100; 0 when there is no percentage.
int fnOreStraordinarioMaggiorate(CalcoloBustaContext* ctx, int riga, int evento,
                                 core::Dec* risultato, int causale);

}  // namespace kal::payslip
