/*
 * Turns the reconciliation records of one month into on/off flags in the caller's button table.
 * The table is cleared first, then the matching records are walked; each slot of their two code
 * lists that has a code and a non-zero amount switches on the button with that code. Flags are
 * only ever raised during the walk, so the order of records and slots does not affect the result.
 */
#include "filing_engine/cig/bottoni_conguagli_cig.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/bottoni_cig.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace bc = pds::bottoni_cig;
namespace ril = pds::tele_ril;

// The loops run to NUMERO_BOTTONI_CIG but find each entry through the descriptor; if count or step
// differed, flags would land in the wrong bytes.
static_assert(bc::BC_CODICE.ripetizioni == NUMERO_BOTTONI_CIG &&
              bc::BC_CODICE.passo == LUNGHEZZA_BOTTONE_CIG);

constexpr int LUNGHEZZA_RIL = ril::tracciato.lunghezza;
constexpr int SLOT = ril::RIL_CODICE.ripetizioni;
// The debit list and the credit list of the reconciliation record.
struct Lista {
    const pds::Campo& codici;
    const pds::Campo& importi;
    bool anche10;  // the "10" pseudo-code stands in the first list only
};
constexpr Lista liste[] = {{ril::RIL_CODICE_DEBITO, ril::RIL_IMPORTO_DEBITO, true},
                           {ril::RIL_CODICE, ril::RIL_IMPORTO, false}};

// Blanks and zero bytes both count as empty, so a zeroed entry and a blank one are treated alike.
bool pieno(const char* codice) {
    for (int i = 0; i < 4; ++i)
        if (codice[i] != ' ' && codice[i] != '\0') return true;
    return false;
}

}  // namespace

void sbAzzeraBottoni(char* bottoni) {
    for (int i = 0; i < NUMERO_BOTTONI_CIG; ++i) {
        const int32_t spento = 0;
        // Copied as bytes because the flag lies inside a character table that need not be aligned
        // for a 32-bit integer.
        std::memcpy(pds::posto(bottoni, bc::BC_ATTIVO, i), &spento, sizeof spento);
    }
}

void sbAttivaBottone(char* bottoni, const char* codice) {
    for (int i = 0; i < NUMERO_BOTTONI_CIG; ++i) {
        const char* proprio = pds::posto(bottoni, bc::BC_CODICE, i);
        // Empty entries are skipped first, so an empty code can never match one. If two entries
        // share a code, only the first is switched on.
        if (!pieno(proprio) || std::memcmp(proprio, codice, 4) != 0) continue;
        const int32_t acceso = 1;
        std::memcpy(pds::posto(bottoni, bc::BC_ATTIVO, i), &acceso, sizeof acceso);
        return;
    }
}

int fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoni(int azienda, int anno, int mese,
                                                           const char* posizione, char* bottoni) {
    sbAzzeraBottoni(bottoni);
    isam::ArchivioAperto ril(percorsoArchivioLav(azienda, "tele_ril"), 'r', 'm');
    // The buttons are already off at this point, so an archive with another record length gives
    // the same outcome as a missing one.
    if (!ril || ril.lunghezzaRecord() != LUNGHEZZA_RIL) return 0;
    // 0 stands for no filter: the position test in the walk is then skipped.
    const int filtro = fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) == 1
                           ? 0
                           : fnCercaPosizioneINPS_DaMatricola(azienda, posizione);
    std::vector<char> r(LUNGHEZZA_RIL, 0);
    pds::setTesto(r.data(), ril::RIL_TIPO, "A");
    pds::setIntero(r.data(), ril::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril::RIL_MESE, mese);
    pds::setIntero(r.data(), ril::RIL_NUMERO_POSIZIONE, filtro);
    for (int rc = ril.leggiDaChiave(r); rc == 0; rc = ril.leggiSuccessivo(r)) {
        // Leaving at the first record of another type, year or month relies on the archive
        // returning records in key order.
        if (!pds::inizia(r.data(), ril::RIL_TIPO, "A") ||
            pds::intero(r.data(), ril::RIL_ANNO) != anno ||
            pds::intero(r.data(), ril::RIL_MESE) != mese)
            break;
        if (filtro != 0 && pds::intero(r.data(), ril::RIL_NUMERO_POSIZIONE) != filtro) break;
        for (const Lista& l : liste)
            for (int i = 0; i < SLOT; ++i) {
                char codice[4];
                std::memcpy(codice, pds::posto(r.data(), l.codici, i), sizeof codice);
                // The pay-data pseudo-codes keep their progressive in the third character.
                const bool pseudo = codice[0] == '1' &&
                                    (codice[1] == '1' || (l.anche10 && codice[1] == '0')) &&
                                    static_cast<unsigned char>(codice[2]) < 0x20;
                // A code of '1', '1', 0x03 and any fourth byte becomes "11" and two blanks, and so
                // can equal a button's code. With '1', '0' the same happens in the debit list,
                // while in the credit list the code stays as it is.
                if (pseudo) std::memcpy(codice + 2, "  ", 2);
                if (!pieno(codice) || pds::dec(r.data(), l.importi, i).zero()) continue;
                sbAttivaBottone(bottoni, codice);
            }
    }
    return 0;
}

}  // namespace kal::filing
