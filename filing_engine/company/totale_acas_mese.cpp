/*
 * Adds up the two amounts of the "ACAS" items of a worker's month. The public function walks the
 * worker's "DC" records by progressive, and for each one the helper scans the tele_rv "VC" items
 * that share its key. The sums go straight into the caller's fields, which are not cleared here,
 * so a failure partway leaves the amounts already added.
 */
#include "filing_engine/company/totale_acas_mese.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

constexpr int LD = 7;
constexpr int LUNGHEZZA_MTELE = 2048;
constexpr int LUNGHEZZA_VOCE = 512;
constexpr int LAV_CODICE = 16;
// The part of the key an item shares with its "DC" record: month, year, position, worker code
// and progressive.
constexpr int CHIAVE_DA = 2;
constexpr int CHIAVE_A = 34;
// The item's code and amounts where the posting engine writes them.
constexpr int VC_CODICE = pds::tele_rv::RV_CODICE_V.offset;
constexpr int VC_PRIMO_IMPORTO = pds::tele_rv::RV_IMPORTO_V.offset;
constexpr int VC_SECONDO_IMPORTO = pds::tele_rv::RV_IMPORTO_V_2.offset;

void aggiungi(char* totale, const char* importo) {
    // A null total means the caller does not want that amount, and the other one is still summed.
    if (totale == nullptr) return;
    (core::Dec::carica(totale, LD) + core::Dec::carica(importo, LD)).salva(totale, LD);
}

// Adds the "ACAS" items of one "DC" record. 0 done, -1 when tele_rv cannot be opened.
int sommaVociRecord(int azienda, const char* dc, char* primoTotale, char* secondoTotale) {
    const int fd = fnApriArchivioLavAzienda(azienda, "tele_rv", 'r', 'm');
    if (fd < 0) return -1;
    std::vector<char> r(LUNGHEZZA_VOCE, '\0');
    std::memcpy(r.data(), "VC", 2);
    // Copies bytes 2 to 33 of the "DC" key. The rest of the buffer stays zero, so the keyed read
    // aims at the start of this record's group of items.
    std::memcpy(r.data() + CHIAVE_DA, dc + CHIAVE_DA, CHIAVE_A - CHIAVE_DA);
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && std::memcmp(r.data(), "VC", 2) == 0 &&
         std::memcmp(r.data() + CHIAVE_DA, dc + CHIAVE_DA, CHIAVE_A - CHIAVE_DA) == 0;
         rc = isam::isamrn(fd, r.data(), 0)) {
        if (std::memcmp(r.data() + VC_CODICE, "ACAS", 4) != 0) continue;
        aggiungi(primoTotale, r.data() + VC_PRIMO_IMPORTO);
        aggiungi(secondoTotale, r.data() + VC_SECONDO_IMPORTO);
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
    for (int progressivo = 1;; ++progressivo) {
        // No position is passed. The one used in the item key is taken from the record that this
        // call fills in.
        const int esito = fnCercaRecordMteleDC(
            azienda, anno, mese, nullptr, recordLavoratore + LAV_CODICE, progressivo, dc.data());
        if (esito < 0) return -1;
        // The first missing progressive ends the search: with records 1, 2 and 4, the fourth is
        // not read.
        if (esito == 0) break;
        // Set for the "DC" record itself, so the result is 1 even when it has no "ACAS" item and
        // the totals did not change.
        trovato = 1;
        if (sommaVociRecord(azienda, dc.data(), primoTotale, secondoTotale) < 0) return -1;
    }
    return trovato;
}

}  // namespace kal::filing
