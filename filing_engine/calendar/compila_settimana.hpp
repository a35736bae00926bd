#pragma once
// Filling of one folded week into a pay-data record of the monthly declaration: the week's
// coverage type, the event codes of its week group and the worker's credited-event list.

#include <cstdint>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// Results of fnCompilaSettimana.
constexpr int SETTIMANA_COMPILATA = 0;
constexpr int SETTIMANA_SENZA_DATI = 1;
constexpr int SETTIMANA_DA_TOGLIERE = 2;

// Fills week `settimana` of the week table `tabella` (RIGHE_SETTIMANA rows, or null: a week
// without events) into the pay-data record `record` (2,048 bytes, its type in the first two
// characters): event-code replacements by qualifier and solidarity fund, the coverage from the
// week's pay, the suspension and no-pay checks, the new decision for weeks of qualifier 14, the
// first-Saturday rule, the week group, the "MC1" ceiling and the credited events. The credited
// events go to `testata` when given (the header record of home work), else into `record`.
// `azienda`, `dipendente` and `busta` are the company, employee and payslip records, `parametri`
// the run's parameters. Not worked out here: the coverage from attendance of weeks of one CIG kind,
// the CIG-only week test, leave and Covid weeks, the part-time event check and the daily calendar
// of sports and entertainment workers. SETTIMANA_COMPILATA when filled (or no free group is left),
// SETTIMANA_SENZA_DATI when there is nothing to add, SETTIMANA_DA_TOGLIERE when the week is to
// leave an "RC" or "RP" record.
int fnCompilaSettimana(const char* parametri, const char* azienda, const char* dipendente,
                       const char* busta, char* record, char* testata, int settimana,
                       RigaEvento* tabella);

}  // namespace kal::filing
