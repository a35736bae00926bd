/*
 * Finds the counter for a tele_r record by walking the stored records that share its seven key
 * fields. A stored record for the same reference month or week gives its own counter back;
 * otherwise the walk goes through the whole group and the result is one more than the highest
 * counter. Nothing is written or reserved here, so two calls with no write between them give the
 * same number.
 */
#include "filing_engine/archives/contatore_tele_r.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace tr = pds::tele_r;

// Type, month, year, position, worker code and the progressives 32 and 34.
constexpr const pds::Campo* CHIAVE[] = {
    &tr::TR_TIPO,       &tr::TR_MESE,        &tr::TR_ANNO,         &tr::TR_POSIZIONE,
    &tr::TR_LAVORATORE, &tr::TR_PROGRESSIVO, &tr::TR_PROGRESSIVO_2};

bool stessoValore(const char* a, const char* b, const pds::Campo& campo) {
    return std::memcmp(pds::posto(a, campo), pds::posto(b, campo), campo.lunghezza) == 0;
}

}  // namespace

int fnProssimoContatoreTeleR(const char* parametri, const char* record, int settimana) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(aziendaParametri(parametri), "tele_r"), 'r',
                                  'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "tele_r");
        return -1;
    }
    std::vector<char> letto(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    char* l = letto.data();
    for (const pds::Campo* campo : CHIAVE)
        pds::copia(l, record, *campo);
    // Counters are given out from 1, so starting the key at 0 puts the walk ahead of the first
    // record of the group.
    pds::setIntero(l, tr::TR_PROGRESSIVO_3, 0);
    const char tipo = *pds::posto(record, tr::TR_TIPO);
    int ultimo = 0;
    for (int rc = archivio.leggiDaChiave(letto); rc == 0; rc = archivio.leggiSuccessivo(letto)) {
        bool stessaChiave = true;
        for (const pds::Campo* campo : CHIAVE)
            stessaChiave = stessaChiave && stessoValore(l, record, *campo);
        // The records come in key order, so the first one with a different key ends the group.
        if (!stessaChiave) break;
        const int contatore = static_cast<int>(pds::intero(l, tr::TR_PROGRESSIVO_3));
        // Year and month must both match: a stored week of March of one year does not give its
        // counter to March of the next.
        if (tipo == 'C' &&
            pds::intero(l, tr::TR_ANNO_RIFERIMENTO_C) ==
                pds::intero(record, tr::TR_ANNO_RIFERIMENTO_C) &&
            pds::intero(l, tr::TR_MESE_RIFERIMENTO_C) ==
                pds::intero(record, tr::TR_MESE_RIFERIMENTO_C))
            return contatore;
        if (tipo == 'E' && pds::intero(l, tr::TR_SETTIMANA_NUMERO) == settimana) return contatore;
        ultimo = std::max(ultimo, contatore);
    }
    // Gaps are not filled again: stored counters 1 and 4 with no match give 5, and an empty group
    // gives 1.
    return ultimo + 1;
}

}  // namespace kal::filing
