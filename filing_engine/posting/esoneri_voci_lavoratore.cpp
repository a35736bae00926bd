#include "filing_engine/posting/esoneri_voci_lavoratore.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/reconciliation/aggiorna_ril_sal.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_VOCE = 36;
constexpr int LUNGHEZZA_TESTO = 30;
// Item record of tele_rv.
constexpr int VO_PRIMO_IMPORTO = 38;
constexpr int VO_IMPORTO = 147;
constexpr int VO_MESE_RIF = 231;
constexpr int VO_ANNO_RIF = 270;
constexpr int VO_CODICE = 454;
constexpr int VO_TESTO = 458;
// Payslip and its pay-item record.
constexpr int BU_ANNO = 1;
constexpr int BU_MESE = 5;
constexpr int VOCI = 40;
constexpr int VOCI_CODICI = 10;
constexpr int VOCI_IMPORTI = 970;
constexpr int CAUSALE_10625 = 10625;
// Section-30 result row.
constexpr int RS_ANNO = 12;
constexpr int RS_MESE = 14;
constexpr int RS_TESTO = 24;
constexpr int RS_TESTO_LUNGHEZZA = 16;
constexpr int RS_IMPORTO_M047 = 54;
constexpr int RS_IMPORTO_L328 = 61;

}  // namespace

int fnScriviVoceTeleRVLavoratore(const char* parametri, const char* teleR, const char* codice,
                                 const char* testo, int anno, int mese, const char* primoImporto,
                                 const char* importo, const char* secondoImporto, int riconcilia) {
    if (parametri == nullptr || teleR == nullptr || codice == nullptr || importo == nullptr ||
        core::Dec::carica(importo, LD).zero())
        return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE) != 0)
        return 0;
    char* v = voce.data();
    std::memcpy(v + VO_CODICE, codice, 4);
    std::memset(v + VO_TESTO, ' ', LUNGHEZZA_TESTO);
    if (testo != nullptr) std::memcpy(v + VO_TESTO, testo, strnlen(testo, LUNGHEZZA_TESTO));
    core::salvaInt16(v + VO_ANNO_RIF, static_cast<int16_t>(anno));
    core::salvaInt16(v + VO_MESE_RIF, static_cast<int16_t>(mese));
    if (primoImporto != nullptr) std::memcpy(v + VO_PRIMO_IMPORTO, primoImporto, LD);
    std::memcpy(v + VO_IMPORTO, importo, LD);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, teleR);
    if (riconcilia != 0 && esito > 0) {
        const std::string codiceVoce(codice, 4);
        if (secondoImporto != nullptr && !core::Dec::carica(secondoImporto, LD).zero())
            fnAggiornaRilSalEx(parametri, codiceVoce.c_str(), importo, secondoImporto, teleR);
        else
            fnAggiornaRilSal(parametri, codiceVoce.c_str(), importo, teleR);
    }
    return esito;
}

int sbVociTeleRV10625(char* busta, void* dati) {
    const auto* c = static_cast<const VociTeleRVBusta*>(dati);
    if (busta == nullptr || c == nullptr) return 1;
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), labor::files::MODO_LEGGI, 0) !=
        0)
        return 1;
    for (int i = 0; i < VOCI; ++i) {
        const int codice = intero(voci.data(), VOCI_CODICI + 2 * i);
        if (codice == 0) break;
        if (codice != CAUSALE_10625) continue;
        fnScriviVoceTeleRVLavoratore(c->parametri, c->teleR, "L107", "N", intero(busta, BU_ANNO),
                                     intero(busta, BU_MESE), nullptr,
                                     voci.data() + VOCI_IMPORTI + LD * i, nullptr, 0);
    }
    return 1;
}

void sbVociTeleRVDaBusRes30(const char* parametri, const char* busta, const char* teleR) {
    if (parametri == nullptr || busta == nullptr || teleR == nullptr) return;
    char percorso[512];
    if (fnPathArchivioBusRes30(core::caricaInt16(parametri + PAR_AZIENDA), percorso,
                               sizeof percorso) <= 0)
        return;
    int fd = -1;
    std::vector<char> riga(LUNGHEZZA_RECORD, '\0');
    while (fnLeggiSuccessivoBusRes30(percorso, busta, &fd, riga.data(), 0) == 1) {
        const int anno = intero(riga.data(), RS_ANNO);
        const int mese = intero(riga.data(), RS_MESE);
        std::string testo = "N";
        if (mese > 3) testo.assign(riga.data() + RS_TESTO, RS_TESTO_LUNGHEZZA);
        fnScriviVoceTeleRVLavoratore(parametri, teleR, "M047", testo.c_str(), anno, mese, nullptr,
                                     riga.data() + RS_IMPORTO_M047, nullptr, 0);
        fnScriviVoceTeleRVLavoratore(parametri, teleR, "L328", testo.c_str(), anno, mese, nullptr,
                                     riga.data() + RS_IMPORTO_L328, nullptr, 0);
    }
    if (fd >= 0) isam::isamcl(fd);
}

}  // namespace kal::filing
