#pragma once
// The weekly sickness step of a worker's CIG event: the event's sickness code into the weeks and
// the event list of the tele_r record, the record written, the sickness days into tele_cg and
// the event's share of the month's sickness filed as a coded item and posted under E775.

#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

// What the events of one tele_r record share: the event-list slot of "MAL" (-1 before the first
// event), the month's sickness total of that list, and the amounts already given to events
// (kept under the sickness amount of the worker's 'R' record).
struct StatoMalattiaSettimane {
    int indice = -1;
    core::Dec totale;
    core::Dec assegnato;
};

// Runs the step for the event `evento` of the payslip `busta`: `teleR` is the worker's tele_r
// record being built (written as kind 'P' with index `progressivo`), `teleRR` his 'R' record,
// `primaVariazione` the tele_r record that keys the coded items, `mtele` the worker key record of
// the postings. `righe` and `righeAzienda` are the worker's and the run's day tables.
// 1 done; 0 when the tele_r record could not be written (nothing else is done then).
int fnPassoSettimanaleMalattia(const RigaEvento* righe, const RigaEvento* righeAzienda,
                               const char* parametri, const char* azienda, const char* dipendente,
                               const char* datiSupplementari, const char* mtele, const char* busta,
                               const AutorizzazioneCIG* evento, char* teleR, const char* teleRR,
                               const char* primaVariazione, int progressivo,
                               StatoMalattiaSettimane* stato);

}  // namespace kal::filing
