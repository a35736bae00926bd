#pragma once
// The walks of the payslip's CIG steps over the company's authorised events ("evcig"): the
// events filed under one year and month by one of the archive's keys.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

// 0 when the company's payslips can be opened; otherwise the message is shown and -1.
int fnVerificaArchivioBusteCig();

// Reads into `evento` each event of key `chiave` whose year and month (the fields `campoAnno`,
// `campoMese`: the event's own or its second period's) are `anno` and `mese`, and calls `passo` on
// it; stops and answers false when
// `passo` answers false. A key the archive does not have walks nothing.
template <class Passo>
bool fnScorriEventiCigMese(isam::ArchivioAperto& evcig, std::vector<char>& evento, int chiave,
                           const pds::Campo& campoAnno, const pds::Campo& campoMese, int anno,
                           int mese, Passo passo) {
    if (evcig.selezionaChiave(chiave) != 0) return true;
    std::fill(evento.begin(), evento.end(), 0);
    pds::setIntero(evento, campoAnno, anno);
    pds::setIntero(evento, campoMese, mese);
    for (int rc = evcig.leggiDaChiave(evento); rc == 0; rc = evcig.leggiSuccessivo(evento)) {
        if (pds::intero(evento, campoAnno) != anno || pds::intero(evento, campoMese) != mese) break;
        if (!passo()) return false;
    }
    return true;
}

}  // namespace kal::filing
