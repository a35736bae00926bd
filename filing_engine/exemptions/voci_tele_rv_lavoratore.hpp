#pragma once
// The tele_rv items of one worker's declaration record: the items of a kind ('O', 'V', ...) whose
// key continues the record's own key (the second letter of the kind, month, year, position, tax
// code and first progressive), each handed to a visitor.

#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

// The key that mtele, tele_r and tele_rv share runs from the kind to the first progressive.
inline constexpr int FINE_CHIAVE_LAVORATORE_TELE_RV = pds::tele_rv::RV_PROGRESSIVO.fine();
static_assert(pds::mtele::MT_TIPO.offset == pds::tele_rv::RV_TIPO.offset &&
              pds::tele_r::TR_TIPO.offset == pds::tele_rv::RV_TIPO.offset &&
              pds::mtele::MT_MESE.offset == pds::tele_rv::RV_MESE.offset &&
              pds::tele_r::TR_MESE.offset == pds::tele_rv::RV_MESE.offset);

// Hands `visita` each item of kind `tipo` of the worker of `dichiarazione` (an mtele or tele_r
// record) in `voci`, the open tele_rv archive. Nothing when its records cannot hold `ultimo`, the
// last field the visitor reads.
template <typename Visita>
void sbVisitaVociTeleRvLavoratore(isam::ArchivioAperto& voci, char tipo, const char* dichiarazione,
                                  const pds::Campo& ultimo, Visita visita) {
    namespace rv = pds::tele_rv;
    std::vector<char> v(static_cast<std::size_t>(voci.lunghezzaRecord()), '\0');
    if (v.size() <= static_cast<std::size_t>(ultimo.fine())) return;
    std::memcpy(v.data(), dichiarazione, FINE_CHIAVE_LAVORATORE_TELE_RV);
    pds::posto(v.data(), rv::RV_TIPO)[0] = tipo;
    pds::setIntero(v.data(), rv::RV_PROGRESSIVO_2, 0);
    pds::setIntero(v.data(), rv::RV_PROGRESSIVO_3, 0);
    for (int rc = voci.leggiDaChiave(v); rc == 0; rc = voci.leggiSuccessivo(v)) {
        const char* tipoVoce = pds::posto(v.data(), rv::RV_TIPO);
        if (tipoVoce[0] != tipo || tipoVoce[1] != pds::posto(dichiarazione, rv::RV_TIPO)[1] ||
            std::memcmp(pds::posto(v.data(), rv::RV_MESE), pds::posto(dichiarazione, rv::RV_MESE),
                        FINE_CHIAVE_LAVORATORE_TELE_RV - rv::RV_MESE.offset) != 0)
            break;
        visita(static_cast<const char*>(v.data()));
    }
}

}  // namespace kal::filing
