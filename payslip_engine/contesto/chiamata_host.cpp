#include "payslip_engine/contesto/chiamata_host.hpp"

#include <cstdlib>
#include <cstring>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/base/memoria.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace bha = pds::busta_host_archivi;
namespace bhc = pds::busta_host_bustece;

enum class Sorgente : uint8_t { Nessuna, Parola1, Parola2, Buffer1, Buffer2 };

// One argument of an action: from which argument, to which field of the record, how many bytes,
// and whether it comes back into the argument after the call.
struct Posa {
    Sorgente sorgente = Sorgente::Nessuna;
    const pds::Tracciato* parte = nullptr;  // the part of the record that holds the field
    const pds::Campo* campo = nullptr;
    int16_t lunghezza = 0;
    bool indietro = false;
};

struct Azione {
    Posa posa[4];
};

constexpr Posa P1{Sorgente::Parola1, &bh::tracciato, &bh::BH_ARGOMENTO_1, 4, false};
constexpr Posa P2{Sorgente::Parola2, &bh::tracciato, &bh::BH_ARGOMENTO_2, 4, false};
constexpr Posa P2_IN_12{Sorgente::Parola2, &bh::tracciato, &bh::BH_ARGOMENTO_1, 4, false};
constexpr Posa buffer1(int lunghezza, bool indietro) {
    return {Sorgente::Buffer1, &bho::tracciato, &bho::BHO_BUFFER_1, static_cast<int16_t>(lunghezza),
            indietro};
}
constexpr Posa buffer2(int lunghezza, bool indietro) {
    return {Sorgente::Buffer2, &bho::tracciato, &bho::BHO_BUFFER_2, static_cast<int16_t>(lunghezza),
            indietro};
}

constexpr Azione NESSUNA{};
constexpr Azione FINESTRA_2048{{buffer1(2048, true)}};

constexpr Azione azioni[ULTIMA_AZIONE_HOST + 1] = {
    /* 0 */ {{P1, P2}},
    /* 1 */ NESSUNA,
    /* 2 */ {{P1}},
    /* 3 */ {{buffer1(512, true)}},
    /* 4 */ NESSUNA,
    /* 5 */ NESSUNA,
    /* 6 */ {{buffer1(512, false), P2_IN_12}},
    /* 7 */ NESSUNA,
    /* 8 */ NESSUNA,
    /* 9 */ {{buffer1(2048, true), buffer2(2048, false)}},
    /* 10 */ {{buffer1(2048, true), buffer2(2048, true)}},
    /* 11 */ {{buffer1(2048, true), buffer2(32, false)}},
    /* 12 */ FINESTRA_2048,
    /* 13 */ FINESTRA_2048,
    /* 14 */ FINESTRA_2048,
    /* 15 */ FINESTRA_2048,
    /* 16 */ FINESTRA_2048,
    /* 17 */ NESSUNA,
    /* 18 */ NESSUNA,
    /* 19 */ NESSUNA,
    /* 20 */ NESSUNA,
    /* 21 */ NESSUNA,
    /* 22 */ NESSUNA,
    /* 23 */ NESSUNA,
    /* 24 */ {{P1}},
    /* 25 */ {{buffer1(2100, true), P2_IN_12}},
    /* 26 */ {{P1}},
    /* 27 */ FINESTRA_2048,
    /* 28 */ FINESTRA_2048,
    /* 29 */ {{buffer1(2048, true), P2_IN_12}},
    /* 30 */ NESSUNA,
    /* 31 */ {{buffer1(2048, true), buffer2(32, false)}},
    /* 32 */ {{P1, P2, buffer1(2, false), buffer2(2048, true)}},
    /* 33 */ {{P1}},
    /* 34 */ {{P1, P2, buffer1(4, false)}},
    /* 35 */ {{P1, P2, buffer1(2048, false)}},
    /* 36 */ {{buffer1(2048, false)}},
    /* 37 */ {{buffer1(2048, false)}},
    /* 38 */ {{buffer1(2048, false), buffer2(2048, true)}},
    /* 39 */ {{buffer1(2048, false), buffer2(2048, true)}},
    /* 40 */ {{buffer1(2048, false), buffer2(2048, true)}},
};

// The six payslip blocks that go to the host and come back: (field of the record, size).
struct Blocco {
    const pds::Tracciato* parte;
    const pds::Campo* campo;
    int lunghezza;
};

char* bloccoMotore(CalcoloBustaContext* ctx, int indice) {
    switch (indice) {
        case 0:
            return ctx->recordBusta;
        case 1:
            return ctx->altriDatiBusta;
        case 2:
            return ctx->datiNuovoConguaglio;
        case 3:
            return ctx->recordRBuste;
        case 4:
            return ctx->datiSBuste;
        default:
            return ctx->datiBusteCE;
    }
}

constexpr Blocco blocchi[6] = {
    {&bh::tracciato, &bh::BH_SLOT_BUSTA, host::DIMENSIONE_SLOT},
    {&bh::tracciato, &bh::BH_SLOT_ALTRI_DATI, host::DIMENSIONE_SLOT},
    {&bho::tracciato, &bho::BHO_SLOT_NUOVO_CONGUAGLIO, host::DIMENSIONE_SLOT},
    {&bha::tracciato, &bha::BHA_RBUSTE, host::DIMENSIONE_RBUSTE},
    {&bha::tracciato, &bha::BHA_SBUSTE, host::DIMENSIONE_SBUSTE},
    {&bhc::tracciato, &bhc::BHC_BUSTECE, host::DIMENSIONE_BUSTECE},
};

void posaArgomento(char* record, const Posa& p, const ArgomentiHost& a) {
    switch (p.sorgente) {
        case Sorgente::Parola1:
            scriviParola(host::parte(record, *p.parte), *p.campo, a.parola1);
            break;
        case Sorgente::Parola2:
            scriviParola(host::parte(record, *p.parte), *p.campo, a.parola2);
            break;
        case Sorgente::Buffer1:
            if (a.buffer1 != nullptr)
                std::memcpy(pds::posto(host::parte(record, *p.parte), *p.campo), a.buffer1,
                            p.lunghezza);
            break;
        case Sorgente::Buffer2:
            if (a.buffer2 != nullptr)
                std::memcpy(pds::posto(host::parte(record, *p.parte), *p.campo), a.buffer2,
                            p.lunghezza);
            break;
        case Sorgente::Nessuna:
            break;
    }
}

void riportaArgomento(const char* record, const Posa& p, const ArgomentiHost& a) {
    if (!p.indietro) return;
    char* destinazione = p.sorgente == Sorgente::Buffer1   ? a.buffer1
                         : p.sorgente == Sorgente::Buffer2 ? a.buffer2
                                                           : nullptr;
    if (destinazione != nullptr)
        std::memcpy(destinazione, pds::posto(host::parte(record, *p.parte), *p.campo), p.lunghezza);
}

}  // namespace

int fnChiamaHost(CalcoloBustaContext* ctx, int32_t azione, const ArgomentiHost& argomenti) {
    auto* callback = core::risolviHandle<BustaHostCallback>(ctx->callbackHost);
    if (callback == nullptr || *callback == nullptr) return -1;

    // A fresh, zero-filled record, so that no stale memory reaches the host.
    auto* record = static_cast<char*>(base::KalGlobalMalloc(host::DIMENSIONE));
    if (record == nullptr) return -1;
    for (int i = 0; i < 6; ++i) {
        if (const char* b = bloccoMotore(ctx, i)) {
            std::memcpy(pds::posto(host::parte(record, *blocchi[i].parte), *blocchi[i].campo), b,
                        blocchi[i].lunghezza);
        }
    }
    std::memcpy(pds::posto(host::operazione(record), bho::BHO_TIPO_OPERAZIONE), ctx->tipoOperazione,
                host::LUNGHEZZA_TIPO_OPERAZIONE);
    scriviParola(record, bh::BH_AZIENDA, std::atoi(ctx->codiceDittaTesto));
    scriviParola(record, bh::BH_VALUTA, valoriModulo().flagValuta);
    scriviParola(record, bh::BH_MODO, ctx->modoHost);
    *pds::posto(host::operazione(record), bho::BHO_SEGNO_CONGUAGLIO_FISCALE) =
        ctx->segnoConguaglioFiscale;
    *pds::posto(host::operazione(record), bho::BHO_SEGNO_CONGUAGLIO_PREVIDENZIALE) =
        ctx->segnoConguaglioPrevidenziale;
    *pds::posto(host::operazione(record), bho::BHO_TERZO_SEGNO_CONGUAGLIO) =
        ctx->terzoSegnoConguaglio;
    std::memcpy(pds::posto(host::operazione(record), bho::BHO_IMPORTO_CONGUAGLIO),
                ctx->importoConguaglio, 7);

    int risposta = -1;
    const auto codice = static_cast<uint32_t>(azione);
    if (codice <= ULTIMA_AZIONE_HOST) {
        const Azione& a = azioni[codice];
        for (const Posa& p : a.posa)
            posaArgomento(record, p, argomenti);
        risposta = (*callback)(record, azione);
        if (risposta == AZIONE_NON_ESEGUITA && ctx->azioneHostNonEseguita == 0)
            ctx->azioneHostNonEseguita = azione + 1;
        for (const Posa& p : a.posa)
            riportaArgomento(record, p, argomenti);
    }

    for (int i = 0; i < 6; ++i) {
        if (char* b = bloccoMotore(ctx, i)) {
            std::memcpy(b, pds::posto(host::parte(record, *blocchi[i].parte), *blocchi[i].campo),
                        blocchi[i].lunghezza);
        }
    }
    base::KalGlobalFree(record);
    return risposta;
}

}  // namespace kal::payslip
