#pragma once
// The weekly coverage of a worker: the day work area of the history window walked day by day over
// the payslip's range, cut into Sunday-to-Saturday weeks, each week folded into a week table and
// written into the pay-data record it belongs to ("RC" of the declaration month, "RP" of an
// earlier month declared now, "CC" CIG weeks of an earlier month, "DC"/"E" home work, or their
// "UC"/"UP" forms in unicig_r in UniEmens-CIG mode).

#include <cstdint>
#include <vector>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// Mode bits of fnCostruisciSettimane.
// '#' days are always skipped; weeks without events before the current range may become "RP".
constexpr int SETTIMANE_SALTA_NON_IN_FORZA = 1;
// The current range starts on the first day of the declaration month.
constexpr int SETTIMANE_DA_INIZIO_MESE = 2;
// UniEmens-CIG mode: records go to unicig_r, type letter 'U'.
constexpr int SETTIMANE_UNIEMENS_CIG = 4;
// Days without events are skipped unless they end a week that has an event day.
constexpr int SETTIMANE_SOLO_EVENTI = 1 << 21;

// Walks the rows `primaRiga` to `limiteRiga` of the work area `righe` (row 1 is the first day of
// the history window of `parametri`) and writes every week of the payslip's range through
// fnScriviSettimana. `fdMtele` is the open mtele archive, `mtele` the worker's current mtele
// record; `busta`, `dipendente`, `dipendenteAggiuntivo`, `azienda` the payslip, employee,
// employee supplementary and company records; `altriDati`, `voci`, `nuovoConguaglio` the
// payslip's supplementary data, pay items and new-adjustment data. A failed week does not stop
// the walk. 0 done (also when the employee's calendar cannot be built); 1 when the company keeps
// attendance (424 'S') and its attendance or event archive cannot be opened.
//
// `classiLette`, when given, keeps the worker's day classes read by the first walk for the
// next walks over the same payslip with the same records (the caller's promise): the
// calendars are then read once per payslip, not once per walk.
struct ClassiGiornoLette {
    bool lette = false;
    std::vector<char> classi;
};
int fnCostruisciSettimane(RigheEventi righe, const char* parametri, int fdMtele, const char* mtele,
                          const char* busta, const char* dipendente,
                          const char* dipendenteAggiuntivo, const char* azienda, int primaRiga,
                          int limiteRiga, const char* altriDati, const char* voci,
                          const char* nuovoConguaglio, int modo,
                          ClassiGiornoLette* classiLette = nullptr);

}  // namespace kal::filing
