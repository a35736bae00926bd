/*
 * Answers from one keyed read of the mtele archive: the payslip gives the year and month, the
 * caller's record only the worker's identity, so the month looked up may differ from that of
 * `mtele`. The record lands in a local buffer and the caller's images stay unchanged.
 */
#include "filing_engine/tfr_funds/tfr_solidarieta_confermato.hpp"

#include <vector>

#include "filing_engine/archives/ricerche_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_MTELE = 2048;

}  // namespace

int fnTfrSolidarietaGiaConfermato(const char* busta, int azienda, const char* mtele, const void*) {
    namespace mt = pds::mtele;
    namespace bu = pds::buste;
    std::vector<char> r(LUNGHEZZA_MTELE, '\0');
    // Every result but 1 ends as 0, so a caller cannot tell a record that was not found from one
    // without the confirmation.
    if (fnCercaRecordMtele(azienda, "DC", static_cast<int>(pds::intero(busta, bu::BU_ANNO)),
                           static_cast<int>(pds::intero(busta, bu::BU_MESE)),
                           pds::posto(mtele, mt::MT_POSIZIONE),
                           pds::posto(mtele, mt::MT_LAVORATORE),
                           static_cast<int>(pds::intero(mtele, mt::MT_PROGRESSIVO)), r.data()) != 1)
        return 0;
    return *pds::posto(r.data(), mt::MT_CONFERMA_RECUPERO_TFR) == 'S' ? 1 : 0;
}

}  // namespace kal::filing
