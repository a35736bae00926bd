#pragma once
// One folded week written into the worker's pay-data record it belongs to: "RC" of the
// declaration month, "RP" of an earlier month declared now (created with the previous-month set
// of its month), "CC" CIG weeks of an earlier month, "DC" home work with one "E" record per week,
// and "UC"/"UP", the base elements of unicig_r in UniEmens-CIG mode.

#include <cstdint>

#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// Writes week `settimana` (dated `dataSettimana`, a day number) with the week table `tabella`
// (RIGHE_SETTIMANA rows, or null for a week without events) into the record of type `tipo` of
// the worker of `mtele` (his current mtele record; `fdMtele` the open mtele archive), reading it
// first when it exists. The week is filled by fnCompilaSettimana for a base payslip (7 'B') or
// one of 12 'N'. `righe` is the worker's day work area, `classiGiorno` his day-class string of
// the history window, `eventiCig` 1 when the payslip has CIG events; `busta`, `dipendente`,
// `dipendenteAggiuntivo`, `azienda`, `altriDati`, `voci` and `nuovoConguaglio` the payslip,
// employee, employee supplementary and company records and the payslip's supplementary data,
// pay items and new-adjustment data; `giorniLavorabili` the workable-day table of the walk
// (VOCI_GIORNI_LAVORABILI entries), which the previous-month day records of a new "RP" take. 0
// written or nothing to write; 1 when tele_r or unicig_r cannot be opened (shown), the blank record
// cannot be built, a counter cannot be given or a write fails (shown).
int fnScriviSettimana(const RigaEvento* righe, const char* parametri, int fdMtele,
                      const char* mtele, const char* busta, const char* dipendente,
                      const char* dipendenteAggiuntivo, const char* tipo, int settimana,
                      RigaEvento* tabella, int32_t dataSettimana, const char* azienda,
                      const char* classiGiorno, const char* altriDati, const char* voci,
                      const char* nuovoConguaglio, int eventiCig,
                      const GiornoLavorabile* giorniLavorabili = nullptr);

}  // namespace kal::filing
