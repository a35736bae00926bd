#include "filing_engine/reliefs/decontribuzione_sud_voce_nota.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/reconciliation/aggiorna_ril_sal.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;
// Blank layout of the item record in "lavmente".
constexpr int LAYOUT_VOCE = 36;
constexpr int VO_IMPORTO = 147;
constexpr int VO_MESE_RIF = 231;
constexpr int VO_ANNO_RIF = 270;
constexpr int VO_BASE_ACCUMULATA = 278;
constexpr int VO_CODICE = 454;
constexpr int VO_IDENTIFICATIVO = 458;
constexpr int LUNGHEZZA_IDENTIFICATIVO = 50;
// The base written in digits: 12 characters, no decimals.
constexpr int LARGHEZZA_BASE = 12;
constexpr int FORMATO_SENZA_DECIMALI = 5;

}  // namespace

int fnPostaVoceTeleRVConNota(const char* parametri, const char* chiaveLavoratore,
                             const char* codice, const char* identificativo, int anno, int mese,
                             const char* base, const char* importo) {
    if (parametri == nullptr || chiaveLavoratore == nullptr || codice == nullptr ||
        importo == nullptr)
        return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    char* v = voce.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(v, LUNGHEZZA_VOCE_INFORMATIVA, LAYOUT_VOCE) != 0)
        return 0;
    std::memcpy(v + VO_CODICE, codice, 4);
    std::memset(v + VO_IDENTIFICATIVO, ' ', LUNGHEZZA_IDENTIFICATIVO);
    if (base != nullptr) {
        std::memcpy(v + VO_BASE_ACCUMULATA, base, LD);
        char testo[32] = {};
        base::cfload(testo, v, VO_BASE_ACCUMULATA, LD, FORMATO_SENZA_DECIMALI, LARGHEZZA_BASE, 0);
        std::memcpy(v + VO_IDENTIFICATIVO, testo, strnlen(testo, LARGHEZZA_BASE));
    } else {
        std::memset(v + VO_BASE_ACCUMULATA, 0, LD);
        if (identificativo != nullptr)
            std::memcpy(v + VO_IDENTIFICATIVO, identificativo,
                        strnlen(identificativo, LUNGHEZZA_IDENTIFICATIVO));
    }
    core::salvaInt16(v + VO_ANNO_RIF, static_cast<int16_t>(anno));
    core::salvaInt16(v + VO_MESE_RIF, static_cast<int16_t>(mese));
    std::memcpy(v + VO_IMPORTO, importo, LD);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, chiaveLavoratore);
    if (esito > 0) fnAggiornaRilSal(parametri, codice, importo, chiaveLavoratore);
    return esito;
}

}  // namespace kal::filing
