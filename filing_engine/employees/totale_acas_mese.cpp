/*
 * Sums two amounts over the "ACAS" items of one worker and month. The public function looks up the
 * worker's "DC" records by rising progressive and passes each one to a helper, which reads the
 * tele_rv items under the same key. Amounts are added straight into the caller's buffers, which
 * are not cleared here, so they must hold valid decimals on entry. A result of -1 can come after
 * earlier records have already been added.
 */
#include "filing_engine/employees/totale_acas_mese.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;
constexpr int LUNGHEZZA_MTELE = 2048;
constexpr int LUNGHEZZA_VOCE = 512;
// The part of the key an item shares with its "DC" record: month, year, position, worker code
// and progressive, field by field in both layouts.
constexpr std::pair<const pds::Campo*, const pds::Campo*> CHIAVE_COMUNE[] = {
    {&pds::tele_rv::RV_MESE, &pds::mtele::MT_MESE},
    {&pds::tele_rv::RV_ANNO, &pds::mtele::MT_ANNO},
    {&pds::tele_rv::RV_POSIZIONE, &pds::mtele::MT_POSIZIONE},
    {&pds::tele_rv::RV_LAVORATORE, &pds::mtele::MT_LAVORATORE},
    {&pds::tele_rv::RV_PROGRESSIVO, &pds::mtele::MT_PROGRESSIVO}};

// Whether the item's key shares its month, year, position, worker and progressive with `dc`.
bool stessaChiave(const char* voce, const char* dc) {
    for (auto [campoVoce, campoDC] : CHIAVE_COMUNE)
        if (pds::testo(voce, *campoVoce) != pds::testo(dc, *campoDC)) return false;
    return true;
}

void aggiungi(char* totale, const char* importo) {
    if (totale == nullptr) return;
    (core::Dec::carica(totale, LD) + core::Dec::carica(importo, LD)).salva(totale, LD);
}

// Adds the "ACAS" items of one "DC" record. 0 done, -1 when tele_rv cannot be opened.
int sommaVociRecord(int azienda, const char* dc, char* primoTotale, char* secondoTotale) {
    const int fd = fnApriArchivioLavAzienda(azienda, "tele_rv", 'r', 'm');
    if (fd < 0) return -1;
    std::vector<char> r(LUNGHEZZA_VOCE, '\0');
    std::memcpy(r.data(), "VC", 2);
    // Raw bytes are copied with the item field's length, so each pair must have the same width in
    // both layouts. Key bytes outside these pairs stay zero.
    for (auto [campoVoce, campoDC] : CHIAVE_COMUNE)
        std::memcpy(pds::posto(r.data(), *campoVoce), pds::posto(dc, *campoDC),
                    campoVoce->lunghezza);
    // Each read overwrites the key in the buffer, so it is checked again against `dc` every time.
    // The first record of another kind or another "DC" record ends the walk.
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && std::memcmp(r.data(), "VC", 2) == 0 && stessaChiave(r.data(), dc);
         rc = isam::isamrn(fd, r.data(), 0)) {
        // Items with other codes are passed over without ending the walk, since "ACAS" items may
        // follow them.
        if (!pds::inizia(r.data(), pds::tele_rv::RV_CODICE_V, "ACAS")) continue;
        aggiungi(primoTotale, pds::posto(r.data(), pds::tele_rv::RV_IMPORTO_V));
        aggiungi(secondoTotale, pds::posto(r.data(), pds::tele_rv::RV_IMPORTO_V_2));
    }
    isam::isamcl(fd);
    return 0;
}

}  // namespace

int fnTotaleACASMese(int azienda, const char* recordLavoratore, int mese, int anno,
                     char* primoTotale, char* secondoTotale) {
    if (recordLavoratore == nullptr) return 0;
    std::vector<char> dc(LUNGHEZZA_MTELE, '\0');
    int trovato = 0;
    // The lookup result is what ends this loop. With progressives 1 and 2 present and 3 missing,
    // two records are summed and the result is 1; with 1 missing it is 0.
    for (int progressivo = 1;; ++progressivo) {
        const int esito = fnCercaRecordMteleDC(
            azienda, anno, mese, nullptr, pds::posto(recordLavoratore, pds::mtele::MT_LAVORATORE),
            progressivo, dc.data());
        if (esito < 0) return -1;
        if (esito == 0) break;
        trovato = 1;
        if (sommaVociRecord(azienda, dc.data(), primoTotale, secondoTotale) < 0) return -1;
    }
    return trovato;
}

}  // namespace kal::filing
