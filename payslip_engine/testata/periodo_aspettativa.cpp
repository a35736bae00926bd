#include "payslip_engine/testata/periodo_aspettativa.hpp"

#include <algorithm>
#include <cstring>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace rp = pds::ripres;

bool dentro(int32_t giorno, int32_t dal, int32_t al) {
    return giorno >= dal && giorno <= al;
}

// The employee's leave, cut to the pay period when the two overlap (the period's first or last
// day falls in the leave, or the leave lies inside the period); a leave outside the period
// leaves the payslip's dates as they are.
void periodoDaAspettativa(const char* supplementari, char* busta) {
    const int32_t inizio = pds::data(supplementari, da::DA_INIZIO_ASPETTATIVA);
    const int32_t fine = pds::data(supplementari, da::DA_FINE_ASPETTATIVA);
    if (inizio == 0 || fine == 0) return;
    const int32_t dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t al = pds::data(busta, bu::BU_PERIODO_FINE);
    if (!dentro(dal, inizio, fine) && !dentro(al, inizio, fine) && !(inizio >= dal && fine <= al))
        return;
    pds::setData(busta, bu::BU_DATA_EVENTO, std::max(inizio, dal));
    pds::setData(busta, bu::BU_DATA_EVENTO_2, std::min(fine, al));
}

// The month's timetable resumption of a company whose attendance module records them: its leave
// note, and its leave dates when the payslip has none.
void periodoDaRipresa(const CalcoloBustaContext* ctx, char* busta) {
    const char* ditta = ctx->recordDitta;
    if (pds::lettera(ditta, dt::DT_RIPRESE_ORARIO) != 'S' &&
        pds::lettera(ditta, dt::DT_1024) != 'S')
        return;
    char ripresa[rp::tracciato.lunghezza] = {};
    fnLeggiRipres(pds::intero(busta, bu::BU_DIPENDENTE), ctx->annoRiferimento, ctx->meseRiferimento,
                  ripresa);
    if (pds::lettera(ripresa, rp::RP_TIPO) != 'R') return;
    std::memcpy(pds::posto(busta, bu::BU_NOTE_ASPETTATIVA),
                pds::posto(ripresa, rp::RP_NOTE_ASPETTATIVA), bu::BU_NOTE_ASPETTATIVA.lunghezza);
    if (pds::data(busta, bu::BU_DATA_EVENTO) != 0 || pds::data(busta, bu::BU_DATA_EVENTO_2) != 0)
        return;
    pds::setData(busta, bu::BU_DATA_EVENTO, pds::data(ripresa, rp::RP_INIZIO_ASPETTATIVA));
    pds::setData(busta, bu::BU_DATA_EVENTO_2, pds::data(ripresa, rp::RP_FINE_ASPETTATIVA));
}

}  // namespace

int fnPeriodoAspettativaBusta(CalcoloBustaContext* ctx) {
    periodoDaAspettativa(ctx->datiSupplementariDipendente, ctx->recordBusta);
    periodoDaRipresa(ctx, ctx->recordBusta);
    const int risposta = fnChiamaHost(ctx, AZIONE_PERIODO_RETRIBUITO);
    // The host's answer may have replaced the payslip record: it is read again.
    const char* busta = ctx->recordBusta;
    DatiBustaContesto& d = ctx->datiBusta;
    d.segnoPeriodoRetribuito = pds::lettera(busta, bu::BU_LETTERA_EVENTO);
    std::memcpy(d.inizioPeriodoRetribuito, pds::posto(busta, bu::BU_DATA_EVENTO),
                sizeof d.inizioPeriodoRetribuito);
    std::memcpy(d.finePeriodoRetribuito, pds::posto(busta, bu::BU_DATA_EVENTO_2),
                sizeof d.finePeriodoRetribuito);
    if (ctx->datiSBuste != nullptr)
        std::memcpy(pds::posto(ctx->datiSBuste, pds::sbuste::SB_NOTE_ASPETTATIVA),
                    pds::posto(busta, bu::BU_NOTE_ASPETTATIVA),
                    pds::sbuste::SB_NOTE_ASPETTATIVA.lunghezza);
    return risposta < 1 ? 1 : 0;
}

}  // namespace kal::payslip
