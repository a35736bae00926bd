/*
 * Builds one information item in a cleared local record, files it under the worker's key and, only
 * after a successful filing, passes the same code and amount to the reconciliation. The identifier
 * and the accumulated base are filled together, from the base when there is one and from the
 * caller's text otherwise.
 */
#include "filing_engine/reliefs/decontribuzione_sud_voce_nota.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;
// Blank layout of the item record in "lavmente".
constexpr int LAYOUT_VOCE = pds::tele_rv_voce::tracciato.numeroLayout;
namespace vo = pds::tele_rv_voce;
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
    // The layout's blank state comes before any field is set, so fields not written below keep it.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(v, LUNGHEZZA_VOCE_INFORMATIVA, LAYOUT_VOCE) != 0)
        return 0;
    std::memcpy(pds::posto(v, vo::RVV_CODICE), codice, vo::RVV_CODICE.lunghezza);
    // The identifier: the base written in digits, or the caller's text.
    pds::setTesto(v, vo::TRVKINFOID, "");
    if (base != nullptr) {
        std::memcpy(pds::posto(v, vo::RVV_BASE_ACCUMULATA), base, LD);
        char testo[32] = {};
        // Reads the base from the record itself, so the copy above has to come first.
        base::cfload(testo, v, vo::RVV_BASE_ACCUMULATA.offset, vo::RVV_BASE_ACCUMULATA.lunghezza,
                     FORMATO_SENZA_DECIMALI, LARGHEZZA_BASE, 0);
        // Copies the digits without the terminator and at most 12 of them, leaving the rest of the
        // identifier as it was blanked.
        std::memcpy(pds::posto(v, vo::TRVKINFOID), testo, strnlen(testo, LARGHEZZA_BASE));
    } else {
        std::memset(pds::posto(v, vo::RVV_BASE_ACCUMULATA), 0, vo::RVV_BASE_ACCUMULATA.lunghezza);
        // A null identifier leaves the field blank.
        if (identificativo != nullptr)
            std::memcpy(pds::posto(v, vo::TRVKINFOID), identificativo,
                        strnlen(identificativo, vo::TRVKINFOID.lunghezza));
    }
    pds::setIntero(v, vo::RVV_ANNO_RIFERIMENTO, anno);
    pds::setIntero(v, vo::RVV_MESE_RIFERIMENTO, mese);
    std::memcpy(pds::posto(v, vo::RVV_IMPORTO), importo, LD);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, chiaveLavoratore);
    // Zero and negative results skip this step, so the reconciliation gets no amount for an item
    // that was not filed.
    if (esito > 0) fnAggiornaRilSal(parametri, codice, importo, chiaveLavoratore);
    return esito;
}

}  // namespace kal::filing
