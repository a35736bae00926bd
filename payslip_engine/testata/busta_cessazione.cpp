/*
 * Callback of a payslip scan that finds the termination payslip of one employment, matching type
 * 'C' and hiring date, and keeps a copy in the search structure.
 */
#include "payslip_engine/testata/busta_cessazione.hpp"

#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

constexpr int VAI_AVANTI = 1;
constexpr int FERMATI = 2;
constexpr int SALTA = 3;

}  // namespace

int fnCercaBustaCessazione(char* busta, void* dati) {
    auto* ricerca = static_cast<RicercaBustaCessazione*>(dati);
    const char* riferimento = ricerca->bustaRiferimento;
    // Tested before the match, so with such a reference a termination payslip of the same month is
    // passed over. A null reference turns this off.
    if (riferimento != nullptr && pds::lettera(riferimento, bu::BU_GENERE) == 'A' &&
        pds::lettera(riferimento, bu::BU_BASE_N) != 'N' &&
        pds::intero(busta, bu::BU_MESE) == pds::intero(riferimento, bu::BU_MESE))
        return SALTA;
    if (pds::lettera(busta, bu::BU_TIPO_CESSAZIONE) == 'C' &&
        pds::data(busta, bu::BU_DATA_ASSUNZIONE) == ricerca->dataAssunzione) {
        // Copies the full size of the destination, so the scanned record must be at least that
        // long.
        std::memcpy(ricerca->busta, busta, sizeof ricerca->busta);
        ricerca->trovata = 1;
        return FERMATI;
    }
    return VAI_AVANTI;
}

}  // namespace kal::payslip
