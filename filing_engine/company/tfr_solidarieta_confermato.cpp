/*
 * Answers whether the worker's "DC" record for the payslip's month and year carries an 'S' in its
 * TFR recovery confirmation byte.
 */
#include "filing_engine/company/tfr_solidarieta_confermato.hpp"

#include <vector>

#include "filing_engine/archives/ricerche_record.hpp"
#include "platform/core/codifiche.hpp"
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
    // The period comes from the payslip, while position, worker and progressive come from the
    // mtele record. Any result other than 1, an error included, is answered as not confirmed.
    if (fnCercaRecordMtele(azienda, "DC", core::caricaInt16(busta + bu::BU_ANNO.offset),
                           core::caricaInt16(busta + bu::BU_MESE.offset),
                           mtele + mt::MT_POSIZIONE.offset, mtele + mt::MT_LAVORATORE.offset,
                           core::caricaInt16(mtele + mt::MT_PROGRESSIVO.offset), r.data()) != 1)
        return 0;
    return r[MTELE_CONFERMA_RECUPERO_TFR] == 'S' ? 1 : 0;
}

}  // namespace kal::filing
