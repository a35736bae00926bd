#include "filing_engine/cig/voce_recupero_2022.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/reconciliation/aggiorna_ril_sal.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
constexpr int LD = 7;
constexpr int RIEMPITIVO_VOCE = 36;
constexpr int VO_IMPORTO = 147;
constexpr int VO_MESE_RIF = 231;
constexpr int VO_ANNO_RIF = 270;
constexpr int VO_BASE_ACCUMULATA = 278;
constexpr int VO_CODICE = 454;
constexpr int VO_IDENTIFICATIVO = 458;
constexpr int IDENTIFICATIVO_PULITO = 30;
}  // namespace

int fnPostaVoceRecupero(const char* parametri, const char* mtele, char* secondoImporto,
                        const char* codice, int anno, int mese, const char* base,
                        const char* importo) {
    if (parametri == nullptr || mtele == nullptr || codice == nullptr || base == nullptr ||
        importo == nullptr)
        return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   RIEMPITIVO_VOCE) != 0)
        return 0;
    char* v = voce.data();
    std::memcpy(v + VO_CODICE, codice, 4);
    std::memcpy(v + VO_BASE_ACCUMULATA, base, LD);
    std::memset(v + VO_IDENTIFICATIVO, ' ', IDENTIFICATIVO_PULITO);
    char testo[16] = {};
    base::cfload(testo, v, VO_BASE_ACCUMULATA, LD, 5, 12, 0);
    std::memcpy(v + VO_IDENTIFICATIVO, testo, strnlen(testo, sizeof testo));
    core::salvaInt16(v + VO_ANNO_RIF, static_cast<int16_t>(anno));
    core::salvaInt16(v + VO_MESE_RIF, static_cast<int16_t>(mese));
    std::memcpy(v + VO_IMPORTO, importo, LD);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, mtele);
    if (esito == 1) {
        if (secondoImporto != nullptr && !core::Dec::carica(secondoImporto, LD).zero()) {
            fnAggiornaRilSalEx(parametri, codice, importo, secondoImporto, mtele);
            core::Dec{}.salva(secondoImporto, LD);
        } else {
            fnAggiornaRilSal(parametri, codice, importo, mtele);
        }
    }
    return esito;
}

int fnPostaVoceRecuperoSemplice(const char* parametri, const char* mtele, const char* codice,
                                int anno, int mese, const char* base, const char* importo) {
    return fnPostaVoceRecupero(parametri, mtele, nullptr, codice, anno, mese, base, importo);
}

}  // namespace kal::filing
