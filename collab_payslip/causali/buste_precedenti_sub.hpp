#pragma once
// The walk of the collaborator's payslips of the year before the month of a payslip, in key
// order, over the company's "buste".

#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

// `visita` (const char* payslip) -> bool is called for each payslip of the year of `busta`'s
// collaborator in an earlier month (with `delMese`, also those of its own month that sort before
// it), until it answers false. False when "buste" cannot be opened.
template <class Visita>
bool sbScorriBustePrecedentiSub(const char* busta, Visita visita, bool delMese = false) {
    namespace sb = pds::sub_buste;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return false;
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
    const int mese = pds::intero(busta, sb::SB_MESE);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    // The payslip's key ends at its number.
    const std::size_t chiave = sb::SB_NUMERO.offset + sb::SB_NUMERO.lunghezza;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* x = r.data();
        if (pds::lettera(x, sb::SB_TIPO) != 'B' || pds::intero(x, sb::SB_ANNO) != anno ||
            pds::intero(x, sb::SB_COLLABORATORE) != collaboratore)
            break;
        const int suoMese = pds::intero(x, sb::SB_MESE);
        if (suoMese > mese || (suoMese == mese && (!delMese || std::memcmp(x, busta, chiave) >= 0)))
            break;
        if (!visita(x)) break;
    }
    return true;
}

}  // namespace kal::collab
