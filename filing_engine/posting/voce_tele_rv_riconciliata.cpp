#include "filing_engine/posting/voce_tele_rv_riconciliata.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/reconciliation/aggiorna_ril_sal.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
constexpr int LD = 7;
constexpr int RIEMPITIVO_VOCE = 36;
constexpr int VO_BASE = 38;
constexpr int VO_IMPORTO = 147;
constexpr int VO_MESE_RIF = 231;
constexpr int VO_ANNO_RIF = 270;
constexpr int VO_CODICE = 454;
constexpr int VO_IDENTIFICATIVO = 458;
constexpr int LUNGHEZZA_IDENTIFICATIVO = 50;
constexpr int IDENTIFICATIVO_PULITO = 30;
}  // namespace

int fnPostaVoceTeleRVBase(const char* parametri, const char* mtele, const char* codice,
                          const char* identificativo, int anno, int mese, const char* base,
                          const char* importo, const char* secondoImporto) {
    if (parametri == nullptr || mtele == nullptr || codice == nullptr || importo == nullptr)
        return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   RIEMPITIVO_VOCE) != 0)
        return 0;
    char* v = voce.data();
    std::memcpy(v + VO_CODICE, codice, 4);
    std::memset(v + VO_IDENTIFICATIVO, ' ', IDENTIFICATIVO_PULITO);
    if (identificativo != nullptr)
        std::memcpy(v + VO_IDENTIFICATIVO, identificativo,
                    strnlen(identificativo, LUNGHEZZA_IDENTIFICATIVO));
    if (base != nullptr) std::memcpy(v + VO_BASE, base, LD);
    core::salvaInt16(v + VO_ANNO_RIF, static_cast<int16_t>(anno));
    core::salvaInt16(v + VO_MESE_RIF, static_cast<int16_t>(mese));
    std::memcpy(v + VO_IMPORTO, importo, LD);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, mtele);
    if (esito == 1) {
        const bool conSecondo =
            secondoImporto != nullptr && !core::Dec::carica(secondoImporto, LD).zero();
        fnAggiornaRilSalEx(parametri, codice, importo, conSecondo ? secondoImporto : nullptr,
                           mtele);
    }
    return esito;
}

int fnPostaVoceTeleRVTesto(const char* parametri, const char* mtele, const char* codice, int anno,
                           int mese, const char* identificativo, const char* importo) {
    return fnPostaVoceTeleRVBase(parametri, mtele, codice, identificativo, anno, mese, nullptr,
                                 importo, nullptr);
}

}  // namespace kal::filing
