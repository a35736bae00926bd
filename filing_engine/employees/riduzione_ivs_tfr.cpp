/*
 * Builds one information item in a local record, posts it for the worker and, when the posting
 * succeeds, passes the amount on to the reconciliation archive. The order of the steps matters:
 * the record is blanked first, then the rounded base is stored, since the band test reads it from
 * there, and the outcome of that test settles both code and identifier.
 */
#include "filing_engine/employees/riduzione_ivs_tfr.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/employees/codici_riduzione_ivs.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/famiglie_codici_dm10.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/base/campi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace rv = pds::tele_rv_voce;
// Blank layout of the item record.
constexpr int LAYOUT_VOCE = 36;
constexpr int LUNGHEZZA_IDENTIFICATIVO = 30;
// The base written in digits: 12 characters, no decimals.
constexpr int LARGHEZZA_BASE = 12;
constexpr int TIPO_DECIMALE = 5;
constexpr int ARROTONDA_UNITA = 1;

}  // namespace

int fnPostaRiduzioneIVSBustaTFR(const char* parametri, const char* denuncia, const char* imponibile,
                                const char* importo) {
    if (parametri == nullptr || denuncia == nullptr || importo == nullptr) return 0;
    if (campi::decimale(importo, 0).zero()) return 0;
    // Four bytes without room for a terminator after a full code; a first byte of zero means the
    // period has no code.
    char codice[4];
    fnCodiceRiduzioneIVS(parametri, 10465, codice);
    if (codice[0] == '\0') return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    char* v = voce.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(v, LUNGHEZZA_VOCE_INFORMATIVA, LAYOUT_VOCE) != 0)
        return 0;
    // A missing base counts as zero and does not stop the posting.
    const core::Dec base = imponibile != nullptr ? campi::decimale(imponibile, 0) : core::Dec();
    pds::setDec(v, rv::RVV_BASE_ACCUMULATA, arrotondatoValuta(base, ARROTONDA_UNITA));
    // Blanked in full because the text is copied in without a terminator: the bytes it does not
    // reach must be spaces.
    std::memset(pds::posto(v, rv::TRVKINFOID), ' ', LUNGHEZZA_IDENTIFICATIVO);
    const int anno = pds::intero(denuncia, pds::mtele::MT_ANNO);
    if (fnRiduzioneIVSMaggiorata(anno, nullptr, pds::posto(v, rv::RVV_BASE_ACCUMULATA)) == 1) {
        std::memcpy(codice, "L098", 4);
        pds::setLettera(v, rv::TRVKINFOID, 'N');
        std::memcpy(pds::posto(v, rv::TRVKINFOBASE), pds::posto(v, rv::RVV_BASE_ACCUMULATA),
                    rv::TRVKINFOBASE.lunghezza);
    } else {
        char testo[LARGHEZZA_BASE + 1] = {};
        base::cfload(testo, v, rv::RVV_BASE_ACCUMULATA.offset, rv::RVV_BASE_ACCUMULATA.lunghezza,
                     TIPO_DECIMALE, LARGHEZZA_BASE, 0);
        std::memcpy(pds::posto(v, rv::TRVKINFOID), testo, strnlen(testo, LARGHEZZA_BASE));
    }
    std::memcpy(pds::posto(v, rv::TRVKINFOCAUS), codice, 4);
    pds::setIntero(v, rv::TRVKINFOANNO, anno);
    pds::setIntero(v, rv::TRVKINFOMESE, pds::intero(denuncia, pds::mtele::MT_MESE));
    std::memcpy(pds::posto(v, rv::TRVKINFOIMP), importo, 7);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, denuncia);
    // Reconciliation follows a positive result, and only for codes that pass the employee
    // rate-reduction test; the returned value is the posting's in either case.
    if (esito > 0) {
        // The code test and the archive update take the code as terminated text, hence the fifth
        // byte.
        char codiceTesto[5] = {codice[0], codice[1], codice[2], codice[3], '\0'};
        if (fnIsCodiceRiduzioneAliquotaIVSDipendente(codiceTesto) == 1)
            fnAggiornaRilSal(parametri, codiceTesto, importo, denuncia);
    }
    return esito;
}

}  // namespace kal::filing
