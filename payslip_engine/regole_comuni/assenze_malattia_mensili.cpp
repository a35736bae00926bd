#include "payslip_engine/regole_comuni/assenze_malattia_mensili.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::payslip {

namespace {

namespace di = pds::dip;

const char* master(const CalcoloBustaContext* ctx) {
    return ctx->anagraficaDipendente;
}

char tipoPaga(const CalcoloBustaContext* ctx) {
    return pds::lettera(master(ctx), di::DIP_CLASSE_ORARIO);
}

}  // namespace

int fnDipendenteConImportoFissoMese(const CalcoloBustaContext* ctx) {
    return fnDipendenteConImportoFisso(ctx) == 1 && tipoPaga(ctx) == '3' &&
                   pds::lettera(master(ctx), di::DIP_MODO_RIPROPORZIONE) == 'S'
               ? 1
               : 0;
}

}  // namespace kal::payslip
