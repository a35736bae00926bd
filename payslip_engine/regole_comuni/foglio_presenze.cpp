/*
 * Builds the sheet's key for one employee and day and reads that record exactly; the day-number
 * form splits the date and goes through the same read.
 */
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"

#include <algorithm>
#include <span>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace pr = pds::pres;

// Sets the five key fields and leaves the other bytes alone, so a reused buffer has to be cleared
// first if they matter.
void chiaveGiornoFoglio(char* record, int dipendente, int anno, int mese, int giorno) {
    pds::setLettera(record, pr::PR_TIPO, 'A');
    pds::setIntero(record, pr::PR_ANNO, anno);
    pds::setIntero(record, pr::PR_MESE, mese);
    pds::setIntero(record, pr::PR_GIORNO, giorno);
    pds::setIntero(record, pr::PR_DIPENDENTE, dipendente);
}

int leggiGiornoFoglio(isam::ArchivioAperto& pres, std::span<char> record, int dipendente, int anno,
                      int mese, int giorno) {
    // A negative length becomes 0 before the cast, which would otherwise turn it into a huge size.
    const std::size_t lunghezza = static_cast<std::size_t>(std::max(pres.lunghezzaRecord(), 0));
    const std::size_t fineChiave = static_cast<std::size_t>(pr::PR_DIPENDENTE.fine());
    // Checked before the buffer is touched: on this error the caller's record is unchanged.
    if (record.size() < lunghezza || record.size() < fineChiave) return isam::ELUNGHEZZA;
    std::fill(record.begin(), record.end(), '\0');
    chiaveGiornoFoglio(record.data(), dipendente, anno, mese, giorno);
    return pres.leggiEsatto(record.first(lunghezza));
}

int leggiGiornoFoglio(isam::ArchivioAperto& pres, std::span<char> record, int dipendente,
                      int32_t data) {
    const core::DataCivile c = core::dataDaNumero(data);
    return leggiGiornoFoglio(pres, record, dipendente, c.anno, c.mese, c.giorno);
}

}  // namespace kal::payslip
