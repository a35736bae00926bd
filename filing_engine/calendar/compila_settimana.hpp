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

// Fills week `settimana` (dated `dataSettimana`, a 4-byte day number: the week's last event day,
// else its last day) of the week table `tabella` (RIGHE_SETTIMANA rows, or null: a week without
// events) into the pay-data record `record` (2,048 bytes, its type in the first two characters):
// event-code replacements by qualifier and solidarity fund, the coverage from the week's pay, the
// attendance checks, the coverage from attendance of a week of one CIG kind, the suspension and
// no-pay checks, the CIG-only week test (with `eventiCig` set: the payslip has CIG events), the
// new decision for weeks of qualifier 14, the leave and Covid weeks, the part-time event check,
// the first-Saturday rule, the day record of the daily calendar of a sports or entertainment
// worker from 2015 (tele_cg), the week group, the "MC1" ceiling and the credited events. The
// credited events go to `testata` when given (the header record of home work), else into
// `record`. `azienda`, `dipendente` and `busta` are the company, employee and payslip records,
// `altriDati` the payslip's supplementary data, `voci` its pay-item record (cbuste),
// `nuovoConguaglio` its new-adjustment data, `mtele` the worker's mtele record, `classiGiorno` the
// employee's day-class string of the history window and `parametri` the run's parameters.
// SETTIMANA_COMPILATA when filled (or no free group is left), SETTIMANA_SENZA_DATI when there is
// nothing to add, SETTIMANA_DA_TOGLIERE when the week is to leave an "RC" or "RP" record.
int fnCompilaSettimana(const char* parametri, const char* azienda, const char* dipendente,
                       const char* busta, const char* altriDati, const char* voci,
                       const char* nuovoConguaglio, const char* mtele, char* record, char* testata,
                       const char* classiGiorno, const char* dataSettimana, int settimana,
                       RigaEvento* tabella, int eventiCig);

}  // namespace kal::filing
