/*
 * Turns one pay item of a payslip into the relief item that goes with an IVS reduction.
 * fnPostaRiduzioneIVSSgravio filters the payslip's period and the item, picks the relief code, and
 * takes base and amount from the pay-item slot or from the payslip's log. Each month found passes
 * through sgravioMese, where the payslip's year decides the path: 2022 builds and posts a record
 * with fnPostaVoceSgravioRiduzioneIVS, 2023 changes only the accumulator in the run parameters.
 * That accumulator is state shared with the caller, so handling the same 2023 item twice adds its
 * amount twice.
 */
#include "filing_engine/reliefs/riduzione_ivs_sgravio.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/reliefs/riduzione_ivs_log_busta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/base/campi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace rv = pds::tele_rv_voce;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
using core::Dec;

constexpr int LAYOUT_VOCE = 36;
constexpr int LUNGHEZZA_IDENTIFICATIVO = 30;
constexpr int LARGHEZZA_BASE = 12;
constexpr int TIPO_DECIMALE = 5;
constexpr int ARROTONDA_UNITA = 1;
// The run's reduction accumulator in the parameters.
// The reference month and year of a pay-item definition.

// The relief item of the relief code; null when the code has none.
const char* codiceSgravio(const char* sgravio) {
    const char* codice = pds::posto(sgravio, pds::sgravi::SG_CODICE);
    if (std::memcmp(codice, "R900", 4) == 0 || std::memcmp(codice, "R812", 4) == 0) return "M042";
    if (std::memcmp(codice, "R790", 4) == 0) return "M043";
    return nullptr;
}

// Posts, or in 2023 accumulates, one relief item.
void sgravioMese(char* parametri, const char* denuncia, const char* codice, int annoBusta, int mese,
                 int anno, Dec base, Dec importo) {
    // The test is on the payslip's year, not on the reference year `anno`. On this path base,
    // month and relief code are dropped: amounts of 10.00 and 5.00 from two items simply raise the
    // accumulator by 15.00.
    if (annoBusta == 2023) {
        pds::setDec(parametri, pds::parametri::PAR_ACCUMULO_RIDUZIONE,
                    pds::dec(parametri, pds::parametri::PAR_ACCUMULO_RIDUZIONE) + importo);
        return;
    }
    char b[7], i[7];
    campi::salvaDecimale(b, 0, base);
    campi::salvaDecimale(i, 0, importo);
    fnPostaVoceSgravioRiduzioneIVS(parametri, denuncia, mese, anno, codice, b, i);
}

}  // namespace

int fnPostaVoceSgravioRiduzioneIVS(const char* parametri, const char* denuncia, int mese, int anno,
                                   const char* codice, const char* imponibile,
                                   const char* importo) {
    if (parametri == nullptr || denuncia == nullptr || codice == nullptr || imponibile == nullptr ||
        importo == nullptr)
        return 0;
    if (campi::decimale(imponibile, 0).zero() || campi::decimale(importo, 0).zero()) return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    char* v = voce.data();
    // The reset to the record's layout has to precede the field writes below; the fields not
    // written here go to the posting as the reset left them.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(v, LUNGHEZZA_VOCE_INFORMATIVA, LAYOUT_VOCE) != 0)
        return -1;
    std::memcpy(pds::posto(v, rv::TRVKINFOCAUS), codice, 4);
    // The identifier is blanked over its full 30 characters first, because the digits copied later
    // cover at most 12 of them.
    std::memset(pds::posto(v, rv::TRVKINFOID), ' ', LUNGHEZZA_IDENTIFICATIVO);
    std::memcpy(pds::posto(v, rv::RVV_BASE_ACCUMULATA), imponibile,
                rv::RVV_BASE_ACCUMULATA.lunghezza);
    char testo[LARGHEZZA_BASE + 1] = {};
    // The text is made from the base already stored in the record, so the copy of `imponibile`
    // must come before this call.
    base::cfload(testo, v, rv::RVV_BASE_ACCUMULATA.offset, rv::RVV_BASE_ACCUMULATA.lunghezza,
                 TIPO_DECIMALE, LARGHEZZA_BASE, 0);
    // Copying stops at the terminator, so no zero byte gets into the identifier and the blanks
    // stay behind the digits.
    std::memcpy(pds::posto(v, rv::TRVKINFOID), testo, strnlen(testo, LARGHEZZA_BASE));
    pds::setIntero(v, rv::TRVKINFOANNO, anno);
    pds::setIntero(v, rv::TRVKINFOMESE, mese);
    std::memcpy(pds::posto(v, rv::TRVKINFOIMP), importo, 7);
    // The reconciliation archive is updated only after a successful posting; a failure leaves it
    // untouched.
    if (fnAggiornaVoceTeleRV(parametri, v, denuncia) < 1) return -1;
    const char codiceTesto[5] = {codice[0], codice[1], codice[2], codice[3], '\0'};
    fnAggiornaRilSal(parametri, codiceTesto, importo, denuncia);
    return 1;
}

int fnPostaRiduzioneIVSSgravio(char* parametri, const char* /*recordAzienda*/,
                               const char* /*dipendente*/, const char* busta, const char* causali,
                               int indice, const char* definizione, const char* sgravio,
                               const char* denuncia) {
    if (parametri == nullptr || busta == nullptr || causali == nullptr || sgravio == nullptr ||
        denuncia == nullptr || indice < 0 || indice >= 40)
        return 0;
    const int annoBusta = static_cast<int>(pds::intero(busta, bu::BU_ANNO));
    const int meseBusta = static_cast<int>(pds::intero(busta, bu::BU_MESE));
    // October 2022 is the first month let through: a payslip of September 2022 ends here, one of
    // January 2023 goes on.
    if (!((annoBusta == 2022 && meseBusta >= 10) || annoBusta == 2023)) return 0;
    const int voce = static_cast<int>(pds::intero(causali, cb::CB_CODICE, indice));
    const bool riduzione = voce >= 10465 && voce <= 10470;
    bool codificata = false;
    // Items 10465-10470 are recognised by number alone, so `definizione` may be null for them; for
    // other items a null definition means no relief.
    if (!riduzione && definizione != nullptr) {
        const char* codiceVoce = pds::posto(definizione, pds::causa::CA_CODICE_DM10);
        const int meseRif =
            static_cast<int>(pds::intero(definizione, pds::causa::CA_MESE_RIFERIMENTO));
        const int annoRif =
            static_cast<int>(pds::intero(definizione, pds::causa::CA_ANNO_RIFERIMENTO));
        // Both the item's reference month and year must be the payslip's own. A November 2022
        // payslip with an "L026" item referring to October 2022 gives nothing, and since the year
        // must be 2022 no item qualifies this way in 2023.
        codificata =
            (std::memcmp(codiceVoce, "L026", 4) == 0 || std::memcmp(codiceVoce, "L094", 4) == 0) &&
            annoRif == 2022 && meseRif >= 10 && meseRif <= 12 && meseRif == meseBusta &&
            annoRif == annoBusta;
    }
    if (!riduzione && !codificata) return 0;
    const char* codice = codiceSgravio(sgravio);
    if (codice == nullptr) return 0;
    const int azienda = aziendaParametri(parametri);
    const Dec importoVoce = pds::dec(causali, cb::CB_IMPORTO, indice);
    if (codificata) {
        const Dec base =
            arrotondatoValuta(pds::dec(causali, cb::CB_TARIFFA, indice), ARROTONDA_UNITA);
        sgravioMese(parametri, denuncia, codice, annoBusta, meseBusta, annoBusta, base,
                    importoVoce);
    } else if (voce <= 10467) {
        // For 10465-10467 the log supplies just the base; the amount it returns is left unused in
        // favour of the one in the pay-item slot.
        char base[7] = {}, importo[7] = {};
        fnLeggiRiduzioneIVSDaLogBusta(azienda, busta, voce, base, importo, nullptr, 0, 0);
        sgravioMese(parametri, denuncia, codice, annoBusta, meseBusta, annoBusta,
                    campi::decimale(base, 0), importoVoce);
    } else {
        const int primo = annoBusta == 2022 ? 7 : 1;
        const int ultimo = annoBusta == 2022 ? 9 : 1;
        for (int m = primo; m <= ultimo; ++m) {
            // For 10468-10470 both figures come from the log, month by month, and the slot's
            // amount is not used. An October 2022 payslip gives up to three items, for months 7, 8
            // and 9; a month with zero base or amount is dropped by the posting function.
            char base[7] = {}, importo[7] = {};
            fnLeggiRiduzioneIVSDaLogBusta(azienda, busta, voce, base, importo, nullptr, m,
                                          annoBusta);
            sgravioMese(parametri, denuncia, codice, annoBusta, m, annoBusta,
                        campi::decimale(base, 0), campi::decimale(importo, 0));
        }
    }
    return 0;
}

}  // namespace kal::filing
