/*
 * Builds a table view's lines by reading an archive, then hands them to the installed presenter
 * and keeps the image of the chosen line. Mostra first looks up the opening record by key, then
 * scans the whole archive from the first record, passing a copy of each one through the callback.
 * The lines are held in memory, and the scan also notes which of them the view opens at.
 */
#include "archive_objects/base/vista_tabella.hpp"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::archivi {

namespace {

PresentatoreVistaTabella* gPresentatore = nullptr;

// No record and no current record mean that the reading has ended, not that it has failed.
bool fineArchivio(int errore) {
    return errore == isam::ENOREC || errore == isam::ENOCURR;
}

}  // namespace

void impostaPresentatoreVistaTabella(PresentatoreVistaTabella* presentatore) {
    gPresentatore = presentatore;
}

int VistaTabella::Mostra() {
    scelto_.clear();
    isam::ArchivioAperto a(percorso_, 'r', 'm');
    if (!a || a.selezionaChiave(chiave_) != 0) return -1;
    std::string letto(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    // The record where the view opens: the first at or after the starting one in key order.
    std::memcpy(letto.data(), iniziale_.data(), std::min(iniziale_.size(), letto.size()));
    std::optional<std::string> apertura;
    const int trovato = a.leggiDaChiave(letto);
    if (trovato == 0) {
        apertura = letto;
    } else if (!fineArchivio(trovato)) {
        return -1;
    }
    std::vector<std::string> righe;
    int rigaIniziale = -1;
    bool raggiunta = false;
    int rc = a.leggiPrimo(letto);
    for (; rc == 0; rc = a.leggiSuccessivo(letto)) {
        // Compared on the record as read, before the callback can change its copy or leave it out.
        // If the opening record is left out, the next listed line becomes the opening one.
        if (apertura && letto == *apertura) raggiunta = true;
        std::string immagine = letto;
        if (callback_ != nullptr && callback_->OnRecordRead(immagine) != 1) continue;
        if (raggiunta && rigaIniziale < 0) rigaIniziale = static_cast<int>(righe.size());
        righe.push_back(std::move(immagine));
    }
    if (!fineArchivio(rc)) return -1;
    if (gPresentatore == nullptr) return 1;
    const int scelta = gPresentatore->mostra(titolo_, colonne_, righe, righe_, rigaIniziale);
    if (scelta < 0 || scelta >= static_cast<int>(righe.size())) return 1;
    scelto_ = righe[static_cast<std::size_t>(scelta)];
    return 0;
}

}  // namespace kal::archivi
