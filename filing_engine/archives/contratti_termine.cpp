/*
 * Reads an employee's fixed-term contracts in two ways: a walk over one year's contracts by start
 * date, with an optional visitor that filters or stops it, and an exact read of one contract by
 * its full key. Each call builds the path from the company number and opens the archive itself, so
 * calls do not depend on each other.
 */
#include "filing_engine/archives/contratti_termine.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace td = pds::diptpdet;

// Opens the company's diptpdet for reading; on failure shows the message and gives false.
bool apri(isam::ArchivioAperto& archivio, const std::string& percorso) {
    if (archivio) return true;
    mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
    return false;
}

std::string percorsoContratti(int azienda) {
    return fmt::format("/usr/pag/{:04d}/diptpdet", azienda);
}

}  // namespace

int fnScorriDipTpDet(int azienda, int dipendente, int anno, VisitatoreContratto visitatore,
                     void* dati) {
    const std::string percorso = percorsoContratti(azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!apri(archivio, percorso)) return -1;
    // The contracts of the employee and year by start date.
    if (archivio.selezionaChiave(1) != 0) return -1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    pds::setIntero(r.data(), td::TD_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), td::TD_ANNO, anno);
    // The lowest possible date starts the walk at the first contract of the employee and year,
    // whatever its start date.
    pds::setIntero(r.data(), td::TD_DATA_INIZIO, INT32_MIN);
    // A visitor that needs no data must still be given a non-null `dati`; otherwise it is not
    // asked and each contract with both dates counts.
    const bool chiedi = visitatore != nullptr && dati != nullptr;
    int contati = 0;
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), td::TD_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), td::TD_ANNO) != anno)
            break;
        if (pds::intero(r.data(), td::TD_DATA_INIZIO) == 0 ||
            pds::intero(r.data(), td::TD_DATA_FINE) == 0)
            continue;
        // The visitor sees the walk's own buffer, which the next read overwrites, so it must copy
        // whatever it wants to keep.
        const int risposta = chiedi ? visitatore(r.data(), dati) : 1;
        // The record that stops the walk is not counted: answers 1, 3, 1, 2 give 2.
        if (risposta == 2) break;
        if (risposta != 3) ++contati;
    }
    return contati;
}

int fnEsisteDipTpDet(int azienda, int dipendente, int anno, char lettera, int numero,
                     char* record) {
    const std::string percorso = percorsoContratti(azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!apri(archivio, percorso)) return -1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    pds::setIntero(r.data(), td::TD_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), td::TD_ANNO, anno);
    *pds::posto(r.data(), td::TD_LETTERA) = lettera;
    pds::setIntero(r.data(), td::TD_NUMERO, numero);
    // Any failure of this read counts as not found; -1 is kept for an archive that does not open.
    if (archivio.leggiEsatto(r) != 0) return 0;
    // `record` needs room for the layout's full length. When the archive's records are shorter,
    // the bytes beyond them keep their earlier content.
    if (record != nullptr)
        std::memcpy(
            record, r.data(),
            std::min<std::size_t>(r.size(), static_cast<std::size_t>(td::tracciato.lunghezza)));
    return 1;
}

}  // namespace kal::filing
