#pragma once
// Whether an authorised CIG event falls in one of the weeks of a worker's tele_r record that carry
// its event code: the test by which the event amounts of the declaration are given to the
// record's credited events.

namespace kal::filing {

// 1 when a week group of `teleR` with a week number, a coverage other than 'X' and the code
// `codice` (3 characters) among its event codes (read up to the first blank one) has its Sunday to
// Saturday of year `anno` overlapping the period of `evento` (an "evcig" record: first day 67, last
// day 71); else 0.
int fnEventoNelleSettimaneTeleR(const char* codice, int anno, const char* teleR,
                                const char* evento);

}  // namespace kal::filing
