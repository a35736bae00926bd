/*
 * Builds informative items of a worker and passes them to the tele_rv update. One writer fills the
 * record and, on request, carries the amount on to the reconciliation balances. Two sources feed
 * it: the pay items of a payslip with code 10625, which become "L107", and the worker's busres30
 * rows, which become "M047" and "L328". Both leave reconciliation off and rely on the writer to
 * drop zero amounts.
 */
#include "filing_engine/posting/esoneri_voci_lavoratore.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_VOCE = 36;
constexpr int CAUSALE_10625 = 10625;
namespace vo = pds::tele_rv_voce;
namespace rs = pds::busres30;

}  // namespace

// Amounts are 7-byte decimal fields, not strings. The result is 0 when a needed pointer is null,
// the amount is zero or the record cannot be prepared; otherwise it is that of
// fnAggiornaVoceTeleRV.
int fnScriviVoceTeleRVLavoratore(const char* parametri, const char* teleR, const char* codice,
                                 const char* testo, int anno, int mese, const char* primoImporto,
                                 const char* importo, const char* secondoImporto, int riconcilia) {
    if (parametri == nullptr || teleR == nullptr || codice == nullptr || importo == nullptr ||
        core::Dec::carica(importo, LD).zero())
        return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    // The whole record is prepared for its layout before any field is set; done later, this would
    // work over the values already written.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE) != 0)
        return 0;
    char* v = voce.data();
    std::memcpy(pds::posto(v, vo::RVV_CODICE), codice, vo::RVV_CODICE.lunghezza);
    // The text may fill its field without a terminator, so its length is bounded by the field's
    // width; a null text is written as empty.
    pds::setTesto(v, vo::RVV_TESTO,
                  testo != nullptr
                      ? std::string_view(testo, strnlen(testo, vo::RVV_TESTO.lunghezza))
                      : std::string_view());
    pds::setIntero(v, vo::RVV_ANNO_RIFERIMENTO, anno);
    pds::setIntero(v, vo::RVV_MESE_RIFERIMENTO, mese);
    if (primoImporto != nullptr) std::memcpy(pds::posto(v, vo::RVV_IMPORTO_1), primoImporto, LD);
    std::memcpy(pds::posto(v, vo::RVV_IMPORTO), importo, LD);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, teleR);
    // The balances are touched only after the item's update gave a positive result, so a failed
    // update leaves them alone. A second amount that is null or zero selects the plain variant.
    if (riconcilia != 0 && esito > 0) {
        const std::string codiceVoce(codice, 4);
        if (secondoImporto != nullptr && !core::Dec::carica(secondoImporto, LD).zero())
            fnAggiornaRilSalEx(parametri, codiceVoce.c_str(), importo, secondoImporto, teleR);
        else
            fnAggiornaRilSal(parametri, codiceVoce.c_str(), importo, teleR);
    }
    return esito;
}

// Returns 1 on every path, also when the payslip's items cannot be read, so the caller cannot tell
// from the result whether an item was written.
int sbVociTeleRV10625(char* busta, void* dati) {
    const auto* c = static_cast<const VociTeleRVBusta*>(dati);
    if (busta == nullptr || c == nullptr) return 1;
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), labor::files::MODO_LEGGI, 0) !=
        0)
        return 1;
    for (int i = 0; i < pds::cbuste::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci.data(), pds::cbuste::CB_CODICE, i);
        // The first zero code ends the list. With codes 10625, 50, 10625, 0 the writer is called
        // twice, once for each 10625 with its own amount.
        if (codice == 0) break;
        if (codice != CAUSALE_10625) continue;
        fnScriviVoceTeleRVLavoratore(
            c->parametri, c->teleR, "L107", "N", pds::intero(busta, pds::buste::BU_ANNO),
            pds::intero(busta, pds::buste::BU_MESE), nullptr,
            pds::posto(voci.data(), pds::cbuste::CB_IMPORTO, i), nullptr, 0);
    }
    return 1;
}

void sbVociTeleRVDaBusRes30(const char* parametri, const char* busta, const char* teleR) {
    if (parametri == nullptr || busta == nullptr || teleR == nullptr) return;
    char percorso[512];
    if (fnPathArchivioBusRes30(pds::intero(parametri, pds::parametri::PAR_AZIENDA), percorso,
                               sizeof percorso) <= 0)
        return;
    // The reader gets the descriptor by address and uses it across calls, so it must start at -1
    // and not be changed inside the loop.
    int fd = -1;
    std::vector<char> riga(LUNGHEZZA_RECORD, '\0');
    while (fnLeggiSuccessivoBusRes30(percorso, busta, &fd, riga.data(), 0) == 1) {
        const int anno = pds::intero(riga.data(), rs::BR_ANNO_SORGENTE);
        const int mese = pds::intero(riga.data(), rs::BR_MESE_SORGENTE);
        std::string testo = "N";
        // Source months 1 to 3 carry "N", later ones the row's own code, whatever the year: a row
        // of month 3 writes "N", one of month 4 its BR_CODICE.
        if (mese > 3) testo.assign(pds::testo(riga.data(), rs::BR_CODICE));
        // The two amounts of a row are independent: if one is zero, only its item is left out.
        fnScriviVoceTeleRVLavoratore(parametri, teleR, "M047", testo.c_str(), anno, mese, nullptr,
                                     pds::posto(riga.data(), rs::BR_IMPORTO_M047), nullptr, 0);
        fnScriviVoceTeleRVLavoratore(parametri, teleR, "L328", testo.c_str(), anno, mese, nullptr,
                                     pds::posto(riga.data(), rs::BR_IMPORTO_L328), nullptr, 0);
    }
    // The descriptor is still -1 if the reader never opened the archive, and then there is nothing
    // to close.
    if (fd >= 0) isam::isamcl(fd);
}

}  // namespace kal::filing
