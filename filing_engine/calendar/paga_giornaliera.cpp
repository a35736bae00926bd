// The employee's daily pay of a month from his last base payslip.

#include <cstring>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
namespace bu = pds::buste;
namespace dp = pds::dip;
using core::Dec;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
}  // namespace

// Returns 1 when the archive does not open. When the month has no matching payslip it returns 0
// and leaves `paga` and `oreGiornaliere` untouched, so a caller that needs a default must set it
// beforehand.
int fnPagaGiornalieraMese(const char* dipendente, const char* /*busta*/, int anno, int mese,
                          char* paga, char esposizione, char* oreGiornaliere) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        base::errdisp(
            99, fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()).c_str());
        return 1;
    }
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    std::vector<char> ultima;
    // These five fields position the read and are compared again in the loop, which ends at the
    // first record that differs in one of them.
    pds::setLettera(r, bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, numero);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r, bu::BU_GENERE, 'B');
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != numero ||
            pds::intero(r.data(), bu::BU_MESE) != mese || pds::lettera(r, bu::BU_GENERE) != 'B')
            break;
        // Each match replaces the copy, so the last payslip read is the one left.
        ultima = r;
    }
    if (ultima.empty()) return 0;
    const Dec ore = pds::dec(ultima.data(), bu::BU_ORE_GIORNALIERE);
    // Both outputs are optional: a null pointer skips that value.
    if (oreGiornaliere != nullptr) ore.salva(oreGiornaliere, LD);
    if (paga != nullptr) {
        // 'H' forces the hourly reckoning, a blank leaves the choice to the employee's schedule
        // class, and other values take the daily pay. An hourly pay of 10 with 8 daily hours gives
        // 80.
        const bool oraria =
            esposizione == 'H' ||
            (esposizione == ' ' && pds::lettera(dipendente, dp::DIP_CLASSE_ORARIO) == '1');
        const Dec giornaliera = oraria ? pds::dec(ultima.data(), bu::BU_PAGA_ORARIA) * ore
                                       : pds::dec(ultima.data(), bu::BU_PAGA_GIORNALIERA);
        giornaliera.salva(paga, LD);
    }
    return 0;
}

}  // namespace kal::filing
