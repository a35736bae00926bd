#include "collab_payslip/contesto/chiamata_host_sub.hpp"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"

namespace kal::collab {

namespace {

namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace bha = pds::busta_host_archivi;
namespace host = pds::host_busta::host;
using pds::host_busta::scriviParola;

// How many bytes of each buffer an action hands over and takes back.
struct Scambio {
    int prima1 = 0, dopo1 = 0, prima2 = 0, dopo2 = 0;
};

Scambio scambioDi(int32_t azione) {
    switch (azione) {
        case 2:
            return {512, 512, 0, 0};
        case 8:
            return {7, 7, 0, 0};
        case 9:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return {2048, 2048, 0, 0};
        case 10:
            return {2048, 2048, 18, 0};
        case 18:
            return {7, 7, 7, 7};
        case 20:
            return {2048, 0, 2048, 2048};
        default:
            return {};
    }
}

}  // namespace

int fnChiamaHostSub(CalcoloBustaSubContext* ctx, int32_t azione, const ArgomentiHostSub& arg) {
    auto* callback = core::risolviHandle<BustaHostCallbackSub>(ctx->callbackHost);
    if (callback == nullptr || *callback == nullptr) return -1;

    // A fresh, zero-filled record, so that no stale memory reaches the host.
    std::vector<char> record(host::DIMENSIONE, '\0');
    char* r = record.data();
    std::memcpy(pds::posto(r, bh::BH_SLOT_BUSTA), ctx->busta, bh::BH_SLOT_BUSTA.lunghezza);
    std::memcpy(pds::posto(r, bh::BH_SLOT_ALTRI_DATI), ctx->altriDati,
                bh::BH_SLOT_ALTRI_DATI.lunghezza);
    std::memcpy(pds::posto(host::archivi(r), bha::BHA_RBUSTE), ctx->datiRBuste,
                bha::BHA_RBUSTE.lunghezza);
    char* op = host::operazione(r);
    std::memcpy(pds::posto(op, bho::BHO_TIPO_OPERAZIONE), ctx->operazione, sizeof ctx->operazione);
    scriviParola(r, bh::BH_AZIENDA, std::atoi(ctx->dittaTesto));
    scriviParola(r, bh::BH_VALUTA, valoriModuloSub().flagValuta);
    scriviParola(r, bh::BH_MODO, ctx->modo);
    *pds::posto(op, bho::BHO_SEGNO_CONGUAGLIO_FISCALE) = ctx->tipoConguaglio;
    *pds::posto(op, bho::BHO_SEGNO_CONGUAGLIO_PREVIDENZIALE) = ctx->flagHost2;
    *pds::posto(op, bho::BHO_TERZO_SEGNO_CONGUAGLIO) = ctx->flagHost3;

    int32_t risposta = -1;
    if (azione >= 0 && azione <= 20) {
        if (azione == 0 || azione == 19) {
            scriviParola(r, bh::BH_ARGOMENTO_1, arg.a);
            scriviParola(r, bh::BH_ARGOMENTO_2, arg.b);
        } else if (azione == 1 || azione == 5 || azione == 17) {
            scriviParola(r, bh::BH_ARGOMENTO_1, arg.a);
        }
        char* buffer1 = pds::posto(op, bho::BHO_BUFFER_1);
        char* buffer2 = pds::posto(op, bho::BHO_BUFFER_2);
        const Scambio s = scambioDi(azione);
        if (azione == 19 && arg.valore4 != nullptr) std::memcpy(buffer1, arg.valore4, 4);
        if (s.prima1 > 0 && arg.buffer1 != nullptr) std::memcpy(buffer1, arg.buffer1, s.prima1);
        if (s.prima2 > 0 && arg.buffer2 != nullptr) std::memcpy(buffer2, arg.buffer2, s.prima2);
        risposta = (*callback)(r, azione);
        if (s.dopo1 > 0 && arg.buffer1 != nullptr) std::memcpy(arg.buffer1, buffer1, s.dopo1);
        if (s.dopo2 > 0 && arg.buffer2 != nullptr) std::memcpy(arg.buffer2, buffer2, s.dopo2);
    }
    // Whatever the host changed in the payslip and its companions reaches the calculation.
    std::memcpy(ctx->busta, pds::posto(r, bh::BH_SLOT_BUSTA), bh::BH_SLOT_BUSTA.lunghezza);
    std::memcpy(ctx->altriDati, pds::posto(r, bh::BH_SLOT_ALTRI_DATI),
                bh::BH_SLOT_ALTRI_DATI.lunghezza);
    std::memcpy(ctx->datiRBuste, pds::posto(host::archivi(r), bha::BHA_RBUSTE),
                bha::BHA_RBUSTE.lunghezza);
    return risposta;
}

}  // namespace kal::collab
