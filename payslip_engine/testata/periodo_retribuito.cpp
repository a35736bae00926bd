#include "payslip_engine/testata/periodo_retribuito.hpp"

#include <cstring>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

int fnChiediPeriodoRetribuito(CalcoloBustaContext* ctx) {
    namespace bu = pds::buste;
    if (fnChiamaHost(ctx, AZIONE_PERIODO_RETRIBUITO) < 1) return 1;
    const char* busta = ctx->recordBusta;
    DatiBustaContesto& d = ctx->datiBusta;
    d.segnoPeriodoRetribuito = pds::lettera(busta, bu::BU_LETTERA_EVENTO);
    std::memcpy(d.inizioPeriodoRetribuito, pds::posto(busta, bu::BU_DATA_EVENTO),
                sizeof d.inizioPeriodoRetribuito);
    std::memcpy(d.finePeriodoRetribuito, pds::posto(busta, bu::BU_DATA_EVENTO_2),
                sizeof d.finePeriodoRetribuito);
    return 0;
}

}  // namespace kal::payslip
