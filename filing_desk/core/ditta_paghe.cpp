/*
 * Prepares a blank record image with the key fields filled in, reads the company through it and
 * hands the result back at a fixed length.
 */
#include "filing_desk/core/ditta_paghe.hpp"

#include <algorithm>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

namespace {

constexpr int LUNGHEZZA_CHIAVE_DITTA = 2048;

}  // namespace

int32_t fnLeggiDittaPaghe(int16_t codiceAzienda, std::string& record) {
    std::string buffer(LUNGHEZZA_CHIAVE_DITTA, ' ');
    pds::setTesto(buffer.data(), pds::ditte::DT_TIPO, "A");
    pds::setIntero(buffer.data(), pds::ditte::DT_DITTA, codiceAzienda);
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable("/usr/pag/base/ditte", 1, 1, 0)) return -1;
    toolbox::AISRecord ditta(LUNGHEZZA_CHIAVE_DITTA);
    ditta.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    // The key must be in the record before Refresh, which searches by it.
    ditta.ImpostaBuffer(buffer);
    const int stato = ditta.Refresh();
    if (stato != 0) return stato;
    // The bytes past the archive's record stay blank, as in the buffer handed to the read.
    const auto letti = std::min(
        static_cast<std::size_t>(isam::GetRecSize(archivio.NumeroArchivio())), buffer.size());
    // `record` is first touched here, after a good read. For an archive record of 600 bytes, 600
    // characters come from the read and 1,448 blanks from the buffer.
    record = ditta.Buffer().substr(0, letti) + buffer.substr(letti);
    return 0;
}

}  // namespace kal::desk
