#pragma once
// The waiting-day items of a sickness relapse ("MCAREN", "CARRIM"): a relapse that begins within
// thirty days of the sickness it continues and that, counted with it, lasts a week or more has its
// waiting days declared as sickness days, with the pay the item's percentage left to the worker.

#include "filing_engine/calendar/eventi_settimanali.hpp"

namespace kal::filing {

// 1 when the payslip's sickness statement (the first one tied to the payslip, searched in "buste"
// of the current folder from the key at 1910) is a relapse ('R' at 40), item `indice` of the
// pay-item record `causali` ends at most 30 days after the statement's last absence day, and the
// item's days (first to last date), the statement's absence days and `giorni` add up to 7 or more;
// else 0, also when the item has no dates, the payslip carries no sickness statement or "buste"
// cannot be opened (shown). The company and employee records and the parameters are not read.
int fnRicadutaSetteGiorni(const char* azienda, const char* dipendente, const char* parametri,
                          const char* busta, int giorni, const char* causali, int indice);

// Prepares the period of the relapse waiting-day item `indice` of `causali` (definition `causa`)
// for a company without attendance timetables: 1 with `periodo` filled when the relapse counts
// (fnRicadutaSetteGiorni with no further days), the item's percentage is set and not 100 and the
// item has a quantity and both dates; else 0 and `periodo` is left. The period is a sickness
// period (kind bit 14) of the item's dates; the pay the worker lost on each day is the item's
// rate (amount over quantity) times (100 - percentage) / percentage, by day for an item exposed
// in days and by hour otherwise, over the payslip's daily hours.
int fnPeriodoCarenzaRicaduta(const char* azienda, const char* dipendente, const char* parametri,
                             const char* busta, const char* causali, int indice, const char* causa,
                             PeriodoEventoSettimanale* periodo);

}  // namespace kal::filing
