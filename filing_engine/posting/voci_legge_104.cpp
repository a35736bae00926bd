/*
 * Turns the dated absence items of a payslip into information items of the declaration.
 * sbVociLegge104 walks the pay-item slots, drops those without amount, date or matching
 * definition, and hands the rest to fnScriviVoceTeleRv. That function builds a blank record, fills
 * it and stores it, and posts the amount to the reconciliation after the store has succeeded, so
 * the two stay in step.
 */
#include "filing_engine/posting/voci_legge_104.hpp"

#include <array>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/stessa_denuncia_codici.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cb = pds::cbuste;
namespace ca = pds::causa;
namespace rvv = pds::tele_rv_voce;

constexpr int LD = 7;
constexpr int LAYOUT_VOCE = 36;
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

// Class and DM10 code must match in the same row: "HANDIC" with "L057" gives "L306", while
// "HANDIC" with "L058" gives null and the item is not declared.
const char* codiceDichiarato(const char* definizione) {
    for (const Assenza104& a : assenze)
        if (pds::inizia(definizione, ca::CA_CLASSE, a.classe) &&
            (pds::inizia(definizione, ca::CA_CODICE_DM10, a.codice1) ||
             pds::inizia(definizione, ca::CA_CODICE_DM10, a.codice2)))
            return a.dichiarato;
    return nullptr;
}

}  // namespace

int fnScriviVoceTeleRv(const char* parametri, const char* recordLavoratore, const char* codice,
                       const char* testo, int anno, int mese, const char* primoImporto,
                       const char* importo) {
    if (importo == nullptr || core::Dec::carica(importo, LD).zero()) return 0;
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    // The blank layout has to be in place before any field is written, because the fields left
    // unset below keep its values.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE) != 0)
        return 0;
    char* v = voce.data();
    // The code and the text are copied up to their end, the rest of the field kept as the blank
    // layout has it.
    if (codice != nullptr)
        std::memcpy(pds::posto(v, rvv::RVV_CODICE), codice,
                    strnlen(codice, rvv::RVV_CODICE.lunghezza));
    if (testo != nullptr)
        std::memcpy(pds::posto(v, rvv::TRVKINFOID), testo,
                    strnlen(testo, rvv::TRVKINFOID.lunghezza));
    pds::setIntero(v, rvv::RVV_ANNO_RIFERIMENTO, anno);
    pds::setIntero(v, rvv::RVV_MESE_RIFERIMENTO, mese);
    if (primoImporto != nullptr)
        std::memcpy(pds::posto(v, rvv::RVV_IMPORTO_1), primoImporto, rvv::RVV_IMPORTO_1.lunghezza);
    // The amount is copied as stored, without conversion, so the caller must pass a field in the
    // same packed form and at least as long as this one.
    std::memcpy(pds::posto(v, rvv::RVV_IMPORTO), importo, rvv::RVV_IMPORTO.lunghezza);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, recordLavoratore);
    // Code and amount are taken from the record just stored, not from the arguments, so the
    // reconciliation sees the same padded code. A result of zero or less leaves it untouched.
    if (esito > 0)
        fnAggiornaRilSal(parametri, pds::posto(v, rvv::RVV_CODICE), pds::posto(v, rvv::RVV_IMPORTO),
                         recordLavoratore);
    return esito;
}

void sbVociLegge104(const char* parametri, const char* recordLavoratore, const char* /*persona*/,
                    const char* busta, const char* voci) {
    if (parametri == nullptr || busta == nullptr || voci == nullptr) return;
    char percorso[300];
    // Without a path to the detail archive the items are still declared, with a blank tax code.
    const bool conDettagli =
        fnPathArchivioBusCausa(aziendaParametri(parametri), percorso, sizeof percorso) > 0;
    std::array<char, LUNGHEZZA_RECORD> definizione, dettaglio;
    definizione.fill(' ');
    dettaglio.fill(' ');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        // The first slot without a code ends the list: with codes 310, 0, 415 the third slot is
        // not looked at.
        if (codice < 1) break;
        const char* importo = pds::posto(voci, cb::CB_IMPORTO, i);
        if (core::Dec::carica(importo, LD).zero()) continue;
        // Only an item dated from May 2023 on can be declared: the item's definition is read
        // for those alone.
        const int32_t inizio = pds::data(voci, cb::CB_DATA_INIZIO, i);
        if (inizio == 0) continue;
        const core::DataCivile data = core::dataDaNumero(inizio);
        // The item's own start decides, not the month of the payslip: 30 April 2023 is passed
        // over, 1 May 2023 goes on.
        if (fnIsDaMaggio2023(data.mese, data.anno) != 1) continue;
        // The buffer is reused from item to item, so a failed read must skip the item, or the
        // definition of an earlier one would be matched.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", definizione.data(), 1) <= 0)
            continue;
        const char* dichiarato = codiceDichiarato(definizione.data());
        if (dichiarato == nullptr) continue;
        char testo[LUNGHEZZA_CODICE_FISCALE + 1];
        // Blanked again for each item, so that one without a detail record does not inherit the
        // tax code of the item before.
        std::memset(testo, ' ', LUNGHEZZA_CODICE_FISCALE);
        testo[LUNGHEZZA_CODICE_FISCALE] = '\0';
        if (conDettagli && fnLeggiBusCausa(percorso, busta, i, dettaglio.data()) == 1)
            std::memcpy(testo, pds::posto(dettaglio.data(), pds::buscausa::BC_CODICE),
                        LUNGHEZZA_CODICE_FISCALE);
        // The result is not looked at: an item that is not written does not stop those after it.
        fnScriviVoceTeleRv(parametri, recordLavoratore, dichiarato, testo, data.anno, data.mese,
                           nullptr, importo);
    }
}

}  // namespace kal::filing
