#include "collab_payslip/interfaccia/controllo_familiari_sub.hpp"

#include <cstring>
#include <memory>
#include <vector>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/familiari_sub.hpp"
#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace bh = pds::busta_host;
namespace host = pds::host_busta::host;

constexpr const char* AVVISO_FAMILIARI =
    "Rispetto al mese precedente \xe8 cambiato il numero dei familiari a carico.\nE' "
    "consigliabile eseguire il Ricalcolo delle detrazioni per il relativo adeguamento delle "
    "detrazioni mensili.";

}  // namespace

int fnControllaComponentiFamiliariSub(CalcoloBustaSubContext* ctx, int mostra) {
    char* b = ctx->busta;
    if (pds::lettera(b, sb::SB_GENERE) != 'B' || pds::intero(b, sb::SB_NUMERO) != 0 ||
        pds::lettera(b, sb::SB_CONGUAGLIO) == 'C')
        return 1;
    bool invariati = false;
    if (fnFiglioTreAnniMesePrecedenteSub(b, ctx->anagrafica) == 0) {
        // The counters of the latest earlier payslip of the year; -1 while none is read.
        int figliPrima = -1, altriPrima = -1;
        sbScorriBustePrecedentiSub(b, [&](const char* x) {
            if (pds::lettera(x, sb::SB_GENERE) == 'B') {
                figliPrima = pds::intero(x, sb::SB_NUMERO_FIGLI);
                altriPrima = pds::intero(x, sb::SB_FAMILIARI_584);
            }
            return true;
        });
        int figli = 0, altri = 0;
        fnContaFamiliariACaricoSub(b, ctx->anagrafica, nullptr, &figli, &altri, 0);
        invariati =
            (figliPrima < 1 || figliPrima == figli) && (altriPrima < 1 || altriPrima == altri);
    }
    if (invariati) return 1;
    if (mostra != 0) fnMessaggioSub(0, 0, 0, 12, AVVISO_FAMILIARI);
    return 0;
}

int32_t fnControllaComponentiFamiliari(const char* busta, int32_t, int32_t, int32_t mostra) {
    if (busta == nullptr) return 0;
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    std::vector<char> record(host::DIMENSIONE, '\0');
    std::memcpy(pds::posto(record.data(), bh::BH_SLOT_BUSTA), busta, LUNGHEZZA_RECORD);
    if (fnInizializzaContestoSub(ctx.get(), record.data(), 0) == 0) return 0;
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            ctx->anagrafica, pds::intero(ctx->busta, sb::SB_ANNO),
            pds::intero(ctx->busta, sb::SB_COLLABORATORE), 1, 1) != 0)
        return 0;
    return fnControllaComponentiFamiliariSub(ctx.get(), mostra);
}

}  // namespace kal::collab
