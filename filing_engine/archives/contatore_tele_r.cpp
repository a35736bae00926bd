#include "filing_engine/archives/contatore_tele_r.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace tr = pds::tele_r;

// Type, month, year, position, worker code and the progressives 32 and 34.
constexpr std::size_t LUNGHEZZA_CHIAVE = 36;
constexpr int ANNO_RIFERIMENTO = 93;
constexpr int MESE_RIFERIMENTO = 95;

}  // namespace

int fnProssimoContatoreTeleR(const char* parametri, const char* record, int settimana) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(aziendaParametri(parametri), "tele_r"), 'r',
                                  'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "tele_r");
        return -1;
    }
    std::vector<char> letto(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    std::memcpy(letto.data(), record, LUNGHEZZA_CHIAVE);
    core::salvaInt16(letto.data() + tr::TR_PROGRESSIVO_3.offset, 0);
    int ultimo = 0;
    for (int rc = archivio.leggiDaChiave(letto); rc == 0; rc = archivio.leggiSuccessivo(letto)) {
        if (std::memcmp(letto.data(), record, LUNGHEZZA_CHIAVE) != 0) break;
        const int contatore = core::caricaInt16(letto.data() + tr::TR_PROGRESSIVO_3.offset);
        if (record[0] == 'C' &&
            core::caricaInt16(letto.data() + ANNO_RIFERIMENTO) ==
                core::caricaInt16(record + ANNO_RIFERIMENTO) &&
            core::caricaInt16(letto.data() + MESE_RIFERIMENTO) ==
                core::caricaInt16(record + MESE_RIFERIMENTO))
            return contatore;
        if (record[0] == 'E' &&
            core::caricaInt16(letto.data() + tr::TR_SETTIMANA_NUMERO.offset) == settimana)
            return contatore;
        ultimo = std::max(ultimo, contatore);
    }
    return ultimo + 1;
}

}  // namespace kal::filing
