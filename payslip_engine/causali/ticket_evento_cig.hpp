#pragma once
// The INPS authorisation ticket of a CIG event may serve one event of a period only: the search
// of the company's events of a month for another that carries the same ticket.

namespace kal::payslip {

// Whether another event of company `azienda`'s "evcig" of `anno` and `mese` than `escluso` (0:
// none) carries the 16-character `ticket`; events of an excluded type code are not compared. 1
// found, the event left in `record` (an "evcig" record); 0 none, or when the archive cannot be
// opened.
int fnEsisteEventoCigStessoTicket(int azienda, int anno, int mese, int dipendente, int escluso,
                                  const char* ticket, char* record);

}  // namespace kal::payslip
