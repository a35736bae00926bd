/*
 * Turns a payslip's leave rows into information items of the worker. Each row's pay-item code
 * leads to its definition, whose class and DM10 code decide whether the row is declared, which
 * person it names and which month it refers to. The item is filed first, and only then is a dated
 * code recorded in the reconciliation. fnBustaCONOR reads the records of one payslip itself and
 * passes its selected rows, one at a time, to fnVociCongediDaCausali.
 */
#include "filing_engine/posting/voci_congedi_causali.hpp"

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace lf = labor::files;
using core::Dec;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_CAUSA = 2048;
constexpr int LUNGHEZZA_CODICE_FISCALE = pds::dip::DIP_CODICE_LAVORATORE.lunghezza;
constexpr int RIEMPITIVO_VOCE = 36;
namespace vo = pds::tele_rv_voce;

constexpr std::string_view CODICI_CONOR[] = {"L072", "L073", "S119", "S121", "S122", "S123",
                                             "S124", "S125", "S126", "L076", "L077"};

bool inElenco(std::string_view codice, std::initializer_list<std::string_view> elenco) {
    for (std::string_view c : elenco)
        if (c == codice) return true;
    return false;
}
bool codiceConor(std::string_view codice) {
    for (std::string_view c : CODICI_CONOR)
        if (c == codice) return true;
    return false;
}
// Leave codes declared for the month of the row's date and recorded in the reconciliation.
bool codiceDatato(std::string_view codice) {
    return codice == "S119" || inElenco(codice, {"S121", "S122", "S123", "S124", "S125", "S126"});
}

// The row is one of the handled leave items.
bool rigaGestita(std::string_view classe, std::string_view codice) {
    // Only the first five characters are compared, so any sixth one is accepted here; `assistito`
    // then uses that sixth character to find the person.
    if (classe.substr(0, 5) == "CONOR") return codiceConor(codice);
    if (inElenco(classe, {"FAHAN1", "FAHAN2", "HANDIC"}))
        return codice == "L074" || codice == "L075";
    return false;
}

// The person assisted by the personalisation, or null for a blank identifier.
const char* assistito(std::string_view classe, std::string_view codice, const char* dipendente,
                      const char* nuovoConguaglio, const char* sbuste) {
    if (classe == "CONORE" || classe == "CONOR1")
        return nuovoConguaglio != nullptr
                   ? pds::posto(nuovoConguaglio, pds::abuste::AB_PRIMO_ASSISTITO)
                   : nullptr;
    // The last digit selects the place in the S data, counted from '2': "CONOR2" reads place 0,
    // "CONOR4" place 2, "CONOR5" place 3. The length is tested before the sixth character is read.
    if (classe.size() == 6 && classe.substr(0, 5) == "CONOR" && classe[5] >= '2' &&
        classe[5] <= '5')
        return sbuste != nullptr ? pds::posto(sbuste, pds::sbuste::SB_ASSISTITO, classe[5] - '2')
                                 : nullptr;
    // For this class the person is the worker's own code. "FAHAN1" and "FAHAN2" match no branch,
    // so their items name nobody.
    if (classe == "HANDIC" && (codice == "L074" || codice == "L075"))
        return dipendente != nullptr ? pds::posto(dipendente, pds::dip::DIP_CODICE_LAVORATORE)
                                     : nullptr;
    return nullptr;
}

}  // namespace

int fnVociCongediDaCausali(const char* parametri, const char* dipendente,
                           const char* nuovoConguaglio, const char* busta, const char* causali,
                           const char* mtele, const char* sbuste, int riga) {
    namespace cb = pds::cbuste;
    if (parametri == nullptr || busta == nullptr || causali == nullptr || mtele == nullptr)
        return 0;
    if (riga < -1 || riga >= NUMERO_VOCI) return 0;
    int esito = 0;
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    // The row argument becomes a half-open range: -1 gives 0 to 40, while 5 gives 5 to 6, a single
    // pass.
    const int da = riga < 0 ? 0 : riga;
    const int a = riga < 0 ? NUMERO_VOCI : riga + 1;
    for (int r = da; r < a; ++r) {
        const int codiceVoce = pds::intero(causali, cb::CB_CODICE, r);
        // A zero code closes the list, whereas the tests below only skip their own row. A single
        // row asked for beyond the end of the list therefore returns 0.
        if (codiceVoce == 0) break;
        // The test is on CB_TARIFFA, but the amount declared further down is CB_IMPORTO.
        if (pds::dec(causali, cb::CB_TARIFFA, r).zero()) continue;
        if (fnLeggiCausa(codiceVoce, causa.data()) != 1) continue;
        // Both views look straight into `causa` and hold only until the next definition is read
        // into it. They are not terminated, so their lengths of 6 and 4 must match the fields.
        const std::string_view classe(pds::posto(causa.data(), pds::causa::CA_CLASSE), 6);
        const std::string_view codice(pds::posto(causa.data(), pds::causa::CA_CODICE_DM10), 4);
        if (!rigaGestita(classe, codice)) continue;
        // One buffer serves all rows, so it is reset for each; otherwise a class or person written
        // for an earlier row could remain in the next item.
        if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                       RIEMPITIVO_VOCE) != 0)
            continue;
        char* v = voce.data();
        std::memcpy(pds::posto(v, vo::RVV_CODICE), codice.data(), vo::RVV_CODICE.lunghezza);
        // These two codes can come from different classes, so the item also carries the class
        // itself.
        if (codice == "L074" || codice == "L075")
            std::memcpy(pds::posto(v, vo::RVV_PERSONALIZZAZIONE), classe.data(),
                        vo::RVV_PERSONALIZZAZIONE.lunghezza);
        pds::setTesto(v, vo::RVV_TESTO, "");
        if (const char* persona = assistito(classe, codice, dipendente, nuovoConguaglio, sbuste))
            std::memcpy(pds::posto(v, vo::RVV_TESTO), persona, LUNGHEZZA_CODICE_FISCALE);
        int anno = pds::intero(busta, bu::BU_ANNO);
        int mese = pds::intero(busta, bu::BU_MESE);
        // The payslip's own month is only the starting value. On a payslip of March 2021, a row of
        // code S119 dated 26 February 2021 is declared for February 2021.
        if (codiceDatato(codice)) {
            const core::DataCivile d = core::dataDaNumero(pds::data(causali, cb::CB_DATA_FINE, r));
            anno = d.anno;
            mese = d.mese;
            if (codice == "S121" || codice == "S122" || codice == "S123") {
                // For these three codes the text holds 'N' in place of a person. This has to come
                // after the person has been copied in, since it blanks that same space.
                std::memset(pds::posto(v, vo::RVV_TESTO), ' ', LUNGHEZZA_CODICE_FISCALE);
                pds::setLettera(v, vo::RVV_TESTO, 'N');
            }
        }
        pds::setIntero(v, vo::RVV_ANNO_RIFERIMENTO, anno);
        pds::setIntero(v, vo::RVV_MESE_RIFERIMENTO, mese);
        const char* importo = pds::posto(causali, cb::CB_IMPORTO, r);
        std::memcpy(pds::posto(v, vo::RVV_IMPORTO), importo, LD);
        esito = fnAggiornaVoceTeleRV(parametri, v, mtele);
        // Stopping here keeps an item that was not filed out of the reconciliation below. Rows
        // filed earlier stay filed, and the later ones are not attempted.
        if (esito < 1) return esito;
        if (codiceDatato(codice)) fnAggiornaRilSal(parametri, codice.data(), importo, mtele);
    }
    return esito;
}

int fnBustaCONOR(char* busta, void* dati) {
    namespace cb = pds::cbuste;
    const auto* contesto = static_cast<const ContestoBustaCONOR*>(dati);
    if (busta == nullptr || contesto == nullptr) return 1;
    std::vector<char> nuovoConguaglio(lf::LUNGHEZZA_RECORD_SBUSTE, '\0');
    std::vector<char> sbuste(lf::LUNGHEZZA_RECORD_SBUSTE, '\0');
    std::vector<char> causali(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    // All three records are needed before any row is looked at. If one read fails, the payslip
    // declares nothing and the visitor still answers 1.
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovoConguaglio.data(), lf::MODO_LEGGI, 0) !=
            0 ||
        lf::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), lf::MODO_LEGGI_ESTESO, 0) !=
            0 ||
        lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) != 0)
        return 1;
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    for (int r = 0; r < NUMERO_VOCI; ++r) {
        const int codiceVoce = pds::intero(causali.data(), cb::CB_CODICE, r);
        if (codiceVoce == 0) break;
        if (fnLeggiCausa(codiceVoce, causa.data()) != 1) continue;
        // The selection is made here because passing -1 would also declare the payslip's other
        // leave codes.
        if (std::memcmp(pds::posto(causa.data(), pds::causa::CA_CLASSE), "CONOR", 5) != 0 ||
            std::memcmp(pds::posto(causa.data(), pds::causa::CA_CODICE_DM10), "S123", 4) != 0)
            continue;
        // The result is not used, so a row that could not be filed does not keep the following
        // ones from being tried.
        fnVociCongediDaCausali(contesto->parametri, contesto->dipendente, nuovoConguaglio.data(),
                               busta, causali.data(), contesto->mtele, sbuste.data(), r);
    }
    return 1;
}

}  // namespace kal::filing
