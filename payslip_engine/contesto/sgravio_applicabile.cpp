/*
 * Decides by elimination: the flags of company, employee and option can refuse the relief, and
 * after them only a record with a complete validity period can. Data missing past the flags
 * therefore answers 1.
 */
#include "payslip_engine/contesto/sgravio_applicabile.hpp"

#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace sg = pds::sgravi;
constexpr const char* ARCHIVIO_SGRAVI = "/usr/pag/base/sgravi";
constexpr int LUNGHEZZA_RECORD = 2048;

}  // namespace

int fnSgravioApplicabile(const char* ditta, const char* anagrafica, const char* busta,
                         const char* opzione) {
    if (ditta == nullptr || anagrafica == nullptr || busta == nullptr) return 0;
    // A null `opzione` drops that condition, while an empty text refuses the relief.
    if (pds::lettera(ditta, pds::ditte::DT_SGRAVI_DENUNCIA) != 'S' ||
        pds::lettera(anagrafica, pds::dip::DIP_FLAG_SGRAVIO) != 'S' ||
        (opzione != nullptr && *opzione != 'S'))
        return 0;
    const int codice = pds::intero(anagrafica, pds::dip::DIP_CODICE_SGRAVIO);
    if (codice == 0) return 1;
    char record[LUNGHEZZA_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', ARCHIVIO_SGRAVI, record, 1) != 1)
        return 1;
    const int meseInizio = pds::intero(record, sg::SG_MESE_INIZIO);
    const int annoInizio = pds::intero(record, sg::SG_ANNO_INIZIO);
    const int meseFine = pds::intero(record, sg::SG_MESE_FINE);
    const int annoFine = pds::intero(record, sg::SG_ANNO_FINE);
    // One zero among the four is enough for the period to count as not given.
    if (meseInizio == 0 || annoInizio == 0 || meseFine == 0 || annoFine == 0) return 1;
    // From the first day of the start month to the last day of the end month: the payslip's
    // month falls in it when it lies between the two months.
    const int mese = pds::intero(busta, pds::buste::BU_ANNO) * 100 +
                     pds::intero(busta, pds::buste::BU_MESE);
    // Year times 100 plus month keeps the order across years: a period from 11/2023 to 2/2024
    // gives 202311 and 202402, and January 2024, 202401, lies inside. Both end months are
    // included.
    return mese >= annoInizio * 100 + meseInizio && mese <= annoFine * 100 + meseFine ? 1 : 0;
}

}  // namespace kal::payslip
