/*
 * Builds one information item in a local buffer, files it through fnAggiornaVoceTeleRV and, only
 * when that returns 1, records the matching line of the reconciliation. The order matters: an item
 * that was not filed must leave no amount in the reconciliation. fnPostaVoceTeleRVTesto takes the
 * same path with base and second amount null.
 */
#include "filing_engine/posting/voce_tele_rv_riconciliata.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
constexpr int LD = 7;
constexpr int RIEMPITIVO_VOCE = 36;
namespace vo = pds::tele_rv_voce;
}  // namespace

int fnPostaVoceTeleRVBase(const char* parametri, const char* mtele, const char* codice,
                          const char* identificativo, int anno, int mese, const char* base,
                          const char* importo, const char* secondoImporto) {
    // Identifier, base and second amount may be null; the four tested here may not. The 0 returned
    // reads to the caller like an item that was not filed.
    if (parametri == nullptr || mtele == nullptr || codice == nullptr || importo == nullptr)
        return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   RIEMPITIVO_VOCE) != 0)
        return 0;
    char* v = voce.data();
    std::memcpy(pds::posto(v, vo::RVV_CODICE), codice, vo::RVV_CODICE.lunghezza);
    // The text is blanked over its usual 30 characters; an identifier may run to 50.
    std::memset(pds::posto(v, vo::RVV_TESTO), ' ', vo::RVV_TESTO.lunghezza);
    // The copy stops at the terminator or at the field's length, whichever comes first: a
    // 16-character identifier writes 16 bytes and leaves the blanks behind it, a longer one than
    // the field is cut.
    if (identificativo != nullptr)
        std::memcpy(pds::posto(v, vo::TRVKINFOID), identificativo,
                    strnlen(identificativo, vo::TRVKINFOID.lunghezza));
    if (base != nullptr) std::memcpy(pds::posto(v, vo::RVV_IMPORTO_1), base, LD);
    pds::setIntero(v, vo::RVV_ANNO_RIFERIMENTO, anno);
    pds::setIntero(v, vo::RVV_MESE_RIFERIMENTO, mese);
    std::memcpy(pds::posto(v, vo::RVV_IMPORTO), importo, LD);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, mtele);
    if (esito == 1) {
        // A second amount of zero is passed on as null, so it counts as not given.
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
