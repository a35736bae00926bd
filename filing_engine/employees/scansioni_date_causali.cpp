/*
 * Walks the pay-item records of one company's payslips through a year and rewrites those of the
 * wanted month that hold a date in a faulty form. One buffer serves the whole walk: it carries the
 * start key, then each record read, its repair and the rewrite. The start and end date columns
 * follow different rules for an all-zero date.
 */
#include "filing_engine/employees/scansioni_date_causali.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace cb = pds::cbuste;

constexpr int LUNGHEZZA_DATA = 4;
constexpr unsigned char DATA_GUASTA[LUNGHEZZA_DATA] = {0xC0, 0x00, 0x00, 0x00};
constexpr unsigned char DATA_NULLA[LUNGHEZZA_DATA] = {0x00, 0x00, 0x00, 0x00};

bool uguale(const char* data, const unsigned char (&forma)[LUNGHEZZA_DATA]) {
    return std::memcmp(data, forma, LUNGHEZZA_DATA) == 0;
}

// Makes the empty date of every date of one column that holds one of the faulty forms.
void ripulisciColonna(char* record, const pds::Campo& colonna, bool ancheNulla) {
    for (int i = 0; i < colonna.ripetizioni; ++i) {
        char* data = pds::posto(record, colonna, i);
        if (uguale(data, DATA_GUASTA) || (ancheNulla && uguale(data, DATA_NULLA)))
            base::cfinit(data, 0, colonna.lunghezza, base::TIPO_DATA);
    }
}

}  // namespace

int sbRipulisciCausaliBusteMese(int azienda, int anno, int mese) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/cbuste", azienda);
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) return 0;
    // The date columns are reached by fixed offsets in a buffer of the archive's record length, so
    // records too short for the end dates are left alone.
    if (archivio.lunghezzaRecord() < cb::CB_DATA_FINE.fine()) return 0;
    std::vector<char> record(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    *pds::posto(record.data(), cb::CB_TIPO) = 'C';
    pds::setIntero(record.data(), cb::CB_ANNO, anno);
    // The key runs by year, employee and month: the whole year is read and its month kept.
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        if (*pds::posto(record.data(), cb::CB_TIPO) != 'C' ||
            pds::intero(record.data(), cb::CB_ANNO) != anno)
            break;
        if (pds::intero(record.data(), cb::CB_MESE) != mese) continue;
        const char genere = *pds::posto(record.data(), cb::CB_GENERE);
        if (genere != 'A' && genere != 'B') continue;
        // The copy taken before the repair shows whether anything changed, so an untouched record
        // is not written again.
        const std::vector<char> prima = record;
        ripulisciColonna(record.data(), cb::CB_DATA_INIZIO, false);
        // An all-zero date is replaced only here; among the start dates it stays as stored.
        ripulisciColonna(record.data(), cb::CB_DATA_FINE, true);
        if (record != prima) archivio.riscrivi(record);
    }
    return 0;
}

}  // namespace kal::filing
