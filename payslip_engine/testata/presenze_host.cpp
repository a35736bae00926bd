#include "payslip_engine/testata/presenze_host.hpp"

#include <cstring>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/testata/variazione_busta.hpp"

namespace kal::payslip {

namespace {

constexpr int AZIONE_AGGIORNA_PRESENZE = 21;

}  // namespace

int fnScriviDipeTmpChiamaHost(CalcoloBustaContext* ctx) {
    if (fnScriviFileDipeTmp(ctx) != 0) return -1;
    fnChiamaHost(ctx, AZIONE_AGGIORNA_PRESENZE);
    return -99;
}

}  // namespace kal::payslip
