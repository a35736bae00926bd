#include "payslip_engine/contesto/part_time.hpp"

#include <string_view>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace dip = pds::dip;

bool codicePartTime(const CalcoloBustaContext* ctx) {
    const std::string_view codice(ctx->tabelle.codiceRetribuzioneQualifica, 2);
    return codice == "O2" || codice == "I2";
}

bool oreProprie(const CalcoloBustaContext* ctx) {
    return pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_MENSILI_PROPRIE) != core::Dec{};
}

}  // namespace

int fnDipendentePartTime(const CalcoloBustaContext* ctx) {
    const bool partTime = codicePartTime(ctx) ||
                          pds::lettera(ctx->anagraficaDipendente, dip::DIP_FLAG_PART_TIME) == 'S';
    return partTime && oreProprie(ctx) ? 1 : 0;
}

int fnDipendentePartTimeMese(const CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    const int r =
        fnDipendentePartTime(ctx) == 1 && pds::lettera(a, dip::DIP_TIPO_PART_TIME) == 'I' ? 1 : 0;
    if (pds::lettera(a, dip::DIP_CLASSE_ORARIO) == '3' &&
        pds::lettera(a, dip::DIP_MODO_RIPROPORZIONE) == 'S' &&
        pds::lettera(a, dip::DIP_FLAG_PART_TIME) != 'S' && !codicePartTime(ctx) && !oreProprie(ctx))
        return 1;
    return r;
}

}  // namespace kal::payslip
