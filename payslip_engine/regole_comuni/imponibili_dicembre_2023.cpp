/*
 * Checks that a payslip exists by an exact read in the company's own archive; the record read is
 * dropped.
 */
#include "payslip_engine/regole_comuni/imponibili_dicembre_2023.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

}  // namespace

int fnLeggiBustaPagaAzienda(int ditta, const char* chiave) {
    char percorso[32];
    // Pads the company number to four digits: 12 gives /usr/pag/0012/buste.
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", ditta);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) return 0;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    // Copies the record's start up to the end of the number field, so `chiave` must hold at least
    // that many bytes laid out as a payslip record.
    std::memcpy(r.data(), chiave, static_cast<std::size_t>(bu::BU_NUMERO.fine()));
    return buste.leggiEsatto(r) == 0 ? 1 : 0;
}

}  // namespace kal::payslip
