#include "payslip_engine/mensilita_tfr/quota_oraria_mensilita.hpp"

#include <algorithm>
#include <cstring>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/rateo_mensilita_aggiuntiva.hpp"
#include "platform/calctrace/passi_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;

// The company's last month of each pay's accrual year.
const pds::Campo* const ULTIMO_MESE[4] = {&dt::DT_FINE_MATURAZIONE_13, &dt::DT_FINE_MATURAZIONE_14,
                                          &dt::DT_FINE_MATURAZIONE_15, &dt::DT_FINE_MATURAZIONE_16};

constexpr const char* COEFFICIENTE[2] = {"Coefficiente((Ratei 13^ *2000)/12))",
                                         "Coefficiente((Ratei 14^ *2000)/12))"};

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The months of pay `tipo` that the year's accrual comes to: the months already accrued, and the
// months from the payslip's to the last of the accrual year, or the month of leaving when the
// employment ends on the 15th or later; at most 12.
int mesiAnnoMaturazione(CalcoloBustaContext* ctx, int tipo) {
    sbCaricaProgressiviRatei(ctx);
    const MensilitaAggiuntiveContesto& m = ctx->mensilitaAggiuntive;
    int mesi = m.mesiPartTime[tipo] + m.mesiTempoPieno[tipo];
    const char* busta = ctx->recordBusta;
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione == 0) {
        const int mese = pds::intero(busta, bu::BU_MESE);
        const int ultimo = pds::intero(ctx->recordDitta, *ULTIMO_MESE[tipo]);
        mesi += mese <= ultimo ? ultimo - mese + 1 : ultimo - mese + 13;
    } else if (core::dataDaNumero(cessazione).giorno >= 15) {
        ++mesi;
    }
    return std::min(mesi, 12);
}

}  // namespace

void fnQuotaOrariaMensilitaAggiuntiva(CalcoloBustaContext* ctx, int tipo, char* altriDati,
                                      char* risultato, int oreAnnue, int campoLog) {
    if (tipo < 0 || tipo > 3) return;
    const int mesi = mesiAnnoMaturazione(ctx, tipo);
    if (tipo > 1) return;
    char fissi[7] = {};
    scrivi(fissi, Dec{});
    fnRateoMensilitaAggiuntiva(ctx, fissi, mesi, tipo, ctx->anagraficaDipendente, ctx->recordDitta,
                               altriDati);
    // The hours of the months accrued, in whole hours as the coefficient is kept.
    const int coefficiente = mesi * oreAnnue / 12;
    char quota[7] = {};
    scrivi(quota, Dec{});
    // No months, no hours to spread the pay over: no quota.
    if (coefficiente != 0) {
        calclog::div_intdec_log(fnLogCalcoliContesto(ctx), campoLog, "&&", coefficiente,
                                COEFFICIENTE[tipo], fissi,
                                testoLog("Elementi fissi riproporzionati"), quota, testoLog(""));
        ArrotondLire_Euro_log(ctx, campoLog, "&", quota, testoLog(""), 0,
                              valoriModulo().flagValuta != 0 ? 1 : 0);
    }
    std::memcpy(risultato, quota, 7);
}

}  // namespace kal::payslip
