/*
 * Reads a building workers' fund table by code and takes from it the option that applies to an
 * employee. The employee's own table has precedence over the payslip's, whose code is tested but
 * whose table is not read here.
 */
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"

#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/regole_comuni/archivio_cassa_edile.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tce = pds::tabcae;

}  // namespace

bool leggiTabellaCassaEdile(int codice, char* tabella) {
    // Clears the whole record first, so the caller's buffer must have the full size even when code
    // 0 is passed.
    std::memset(tabella, 0, DIMENSIONE_RECORD);
    if (codice == 0) return false;
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, tce::TIPO_PRINCIPALE,
                                               ARCHIVIO_TABELLA_CASSA_EDILE, tabella, 1) == 1;
}

int fnOpzioneTabellaCassaEdileDipendente(const char* anagrafica, const char* busta, char* opzione) {
    const int propria = pds::intero(anagrafica, dip::DIP_CASSA_EDILE);
    if (propria != 0) {
        char t[DIMENSIONE_RECORD];
        *opzione = leggiTabellaCassaEdile(propria, t)
                       ? pds::lettera(t, tce::TCE_FONDO_SANITARIO_AZIENDA)
                       : ' ';
        return 1;
    }
    // `opzione` is not written on this path, so the caller may use it only after a 1.
    return pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0 ? 0 : -1;
}

}  // namespace kal::payslip
