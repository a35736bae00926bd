/*
 * Reads a solidarity-fund record by fund code alone; the company and INPS position arguments take
 * no part in the lookup.
 */
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

constexpr const char* ARCHIVIO_FONSOL = "/usr/pag/base/fonsol";

}  // namespace

int fnLeggiTabellaFondoSolidarieta(int /*azienda*/, int codiceFondo, int /*posizioneInps*/,
                                   char* record) {
    // A zero or negative code means no fund and is answered without calling the reader, so
    // `record` stays as it was.
    if (codiceFondo <= 0) return 0;
    const int rc =
        labor::svc4::LeggiArchivioLire_Euro(codiceFondo, 0, 'F', ARCHIVIO_FONSOL, record, 0);
    // Folds every negative code into -1, so callers cannot tell one read error from another.
    return rc < 0 ? -1 : rc;
}

}  // namespace kal::payslip
