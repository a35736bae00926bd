#include "filing_engine/posting/voci_legge_104.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/stessa_denuncia_codici.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/reconciliation/aggiorna_ril_sal.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cb = pds::cbuste;
namespace ca = pds::causa;

constexpr int LD = 7;
constexpr int LAYOUT_VOCE = 36;
constexpr int VO_PRIMO_IMPORTO = 38, VO_IMPORTO = 147, VO_MESE_RIF = 231, VO_ANNO_RIF = 270,
              VO_CODICE = 454, VO_TESTO = 458, LUNGHEZZA_TESTO = 50;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int LUNGHEZZA_RECORD = 2048;
// The assisted person's tax code, as the item's detail record keeps it.
constexpr int LUNGHEZZA_CODICE_FISCALE = pds::buscausa::BC_CODICE.lunghezza;

// Class of the absence, the two DM10 codes its definition may carry and the credit code declared.
struct Assenza104 {
    const char* classe;
    const char* codice1;
    const char* codice2;
    const char* dichiarato;
};
constexpr Assenza104 assenze[] = {
    {"FIHAN1", "L054", "L302", "L302"}, {"FAHAN1", "L056", "L303", "L303"},
    {"FAHAN2", "L056", "L303", "L303"}, {"HANDIC", "L057", "L306", "L306"},
    {"ASHAND", "L058", "L307", "L307"}, {"CON151", "L070", "L308", "L308"}};

const char* codiceDichiarato(const char* definizione) {
    const char* classe = definizione + ca::CA_CLASSE.offset;
    const char* codice = definizione + ca::CA_CODICE_DM10.offset;
    for (const Assenza104& a : assenze)
        if (std::memcmp(classe, a.classe, 6) == 0 &&
            (std::memcmp(codice, a.codice1, 4) == 0 || std::memcmp(codice, a.codice2, 4) == 0))
            return a.dichiarato;
    return nullptr;
}

}  // namespace

int fnScriviVoceTeleRv(const char* parametri, const char* recordLavoratore, const char* codice,
                       const char* testo, int anno, int mese, const char* primoImporto,
                       const char* importo) {
    if (importo == nullptr || core::Dec::carica(importo, LD).zero()) return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE) != 0)
        return 0;
    char* v = voce.data();
    if (codice != nullptr) std::memcpy(v + VO_CODICE, codice, strnlen(codice, 4));
    if (testo != nullptr) std::memcpy(v + VO_TESTO, testo, strnlen(testo, LUNGHEZZA_TESTO));
    core::salvaInt16(v + VO_ANNO_RIF, static_cast<int16_t>(anno));
    core::salvaInt16(v + VO_MESE_RIF, static_cast<int16_t>(mese));
    if (primoImporto != nullptr) std::memcpy(v + VO_PRIMO_IMPORTO, primoImporto, LD);
    std::memcpy(v + VO_IMPORTO, importo, LD);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, recordLavoratore);
    if (esito > 0) fnAggiornaRilSal(parametri, v + VO_CODICE, v + VO_IMPORTO, recordLavoratore);
    return esito;
}

void sbVociLegge104(const char* parametri, const char* recordLavoratore, const char* /*persona*/,
                    const char* busta, const char* voci) {
    if (parametri == nullptr || busta == nullptr || voci == nullptr) return;
    char percorso[300];
    const bool conDettagli =
        fnPathArchivioBusCausa(aziendaParametri(parametri), percorso, sizeof percorso) > 0;
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    std::vector<char> dettaglio(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = core::caricaInt16(voci + cb::CB_CODICE.offsetDi(i));
        if (codice < 1) break;
        const char* importo = voci + cb::CB_IMPORTO.offsetDi(i);
        if (core::Dec::carica(importo, LD).zero()) continue;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", definizione.data(), 1) <= 0)
            continue;
        const char* dichiarato = codiceDichiarato(definizione.data());
        if (dichiarato == nullptr) continue;
        const int32_t inizio = core::caricaInt32(voci + cb::CB_DATA_INIZIO.offsetDi(i));
        if (inizio == 0) continue;
        const core::DataCivile data = core::dataDaNumero(inizio);
        if (fnIsDaMaggio2023(data.mese, data.anno) != 1) continue;
        char testo[LUNGHEZZA_CODICE_FISCALE + 1];
        std::memset(testo, ' ', LUNGHEZZA_CODICE_FISCALE);
        testo[LUNGHEZZA_CODICE_FISCALE] = '\0';
        if (conDettagli && fnLeggiBusCausa(percorso, busta, i, dettaglio.data()) == 1)
            std::memcpy(testo, dettaglio.data() + pds::buscausa::BC_CODICE.offset,
                        LUNGHEZZA_CODICE_FISCALE);
        fnScriviVoceTeleRv(parametri, recordLavoratore, dichiarato, testo, data.anno, data.mese,
                           nullptr, importo);
    }
}

}  // namespace kal::filing
