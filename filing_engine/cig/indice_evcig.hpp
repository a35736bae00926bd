#pragma once
// The index of the company's CIG events by payment period: key 2 of "evcig" (year at 423, month
// at 421, INPS position number at 4, duplicates allowed), added to older archives on the fly.

#include <optional>
#include <string>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

// `evcig` is the event archive open at `percorso`. 0 when key 2 exists or was added; the archive
// is then open for update on key 2 (reopened when the key had to be added). 1 when the key could
// not be added ("Errore in aggiunta nuova chiave: evcig") or the archive could not be reopened;
// `evcig` is then left closed (empty) unless the reopen succeeded.
int fnVerificaIndiceEvCig(std::optional<isam::ArchivioAperto>& evcig, const std::string& percorso);

}  // namespace kal::filing
