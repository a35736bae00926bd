/*
 * Builds one tele_rv item in a local buffer, hands it to the archive update and, only when that
 * returns 1, passes the amount on to one of two follow-up updates. A second amount that is present
 * and not zero selects the extended one and is then cleared in the caller's memory, so it is used
 * once.
 */
#include "filing_engine/tfr_funds/voce_recupero_2022.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
namespace rv = pds::tele_rv_voce;
// The second amount is read and cleared with this length, so it must be a decimal as long as the
// item's amount field.
constexpr int LD = rv::RVV_IMPORTO.lunghezza;
constexpr int RIEMPITIVO_VOCE = rv::tracciato.numeroLayout;
}  // namespace

// `codice`, `base` and `importo` are copied by field length, so they need that many readable bytes
// and no closing zero. Only `secondoImporto` may be null.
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
    std::memcpy(pds::posto(v, rv::RVV_CODICE), codice, rv::RVV_CODICE.lunghezza);
    std::memcpy(pds::posto(v, rv::RVV_BASE_ACCUMULATA), base, rv::RVV_BASE_ACCUMULATA.lunghezza);
    // The item's text is the accumulated base written as a number.
    std::memset(pds::posto(v, rv::RVV_TESTO), ' ', rv::RVV_TESTO.lunghezza);
    char testo[16] = {};
    // The text is made from the base already copied into the item, so that copy must come first.
    base::cfload(testo, v, rv::RVV_BASE_ACCUMULATA.offset, rv::RVV_BASE_ACCUMULATA.lunghezza, 5, 12,
                 0);
    // Only the characters produced are copied, without the closing zero, so the rest of the field
    // keeps its spaces.
    std::memcpy(pds::posto(v, rv::RVV_TESTO), testo, strnlen(testo, sizeof testo));
    pds::setIntero(v, rv::RVV_ANNO_RIFERIMENTO, anno);
    pds::setIntero(v, rv::RVV_MESE_RIFERIMENTO, mese);
    std::memcpy(pds::posto(v, rv::RVV_IMPORTO), importo, rv::RVV_IMPORTO.lunghezza);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, mtele);
    // With another result the second amount stays as it was, still available to a later call.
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

// Passing null for the second amount means the plain follow-up update is the one used.
int fnPostaVoceRecuperoSemplice(const char* parametri, const char* mtele, const char* codice,
                                int anno, int mese, const char* base, const char* importo) {
    return fnPostaVoceRecupero(parametri, mtele, nullptr, codice, anno, mese, base, importo);
}

}  // namespace kal::filing
