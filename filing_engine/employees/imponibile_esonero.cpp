/*
 * Picks one base amount for a payslip from three sources in turn, going on to the next only while
 * the amount is still zero.
 */
#include "filing_engine/employees/imponibile_esonero.hpp"

#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/posting/posizione_ente_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;

// Other payslip data: the base of each of the sector's twelve bodies.
constexpr int LUNGHEZZA_DECIMALE = 7;

}  // namespace

void sbImponibileEsonero(const char* busta, char* imponibile) {
    core::Dec base = pds::dec(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI);
    if (base.zero()) {
        // A negative index cannot address a slot of the bases, so the archive is not read and the
        // last source decides.
        const int indice = fnIndiceEnteSpettacolo(busta);
        std::vector<char> altri(lf::LUNGHEZZA_RECORD_BUSTA, 0);
        if (indice >= 0 &&
            lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) == 0)
            base = pds::dec(altri.data(), pds::abuste::AB_IMPONIBILI_ENTI, indice);
    }
    // When this field is zero too, zero is what gets written.
    if (base.zero()) base = pds::dec(busta, pds::buste::BU_IMPONIBILE_1202);
    campi::salvaDecimale(imponibile, 0, base);
}

}  // namespace kal::filing
