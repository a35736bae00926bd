/*
 * Adds up the "QV" amounts of one company, period and position by a keyed walk through tele_da.
 * The key is built from the declaration record, the walk goes on while the records share its
 * leading bytes, and the sum is written to the caller's buffer at the end. When the archive cannot
 * be used, the error is shown and -1 is returned with the total left unwritten.
 */
#include "filing_engine/company_items/totale_voci_qv.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"

namespace kal::filing {

namespace {

namespace da = pds::tele_da;
namespace mt = pds::mtele;

// Type, month, year and position of the company data records.
constexpr int FINE_CHIAVE_PERIODO = 16;

}  // namespace

int fnTotaleVociQV(const char*, const char* recordAzienda, const char* recordDenuncia, char* totale,
                   int tralasciaMarcate) {
    const int azienda = static_cast<int>(pds::intero(recordAzienda, pds::ditte::DT_DITTA));
    const std::string percorso = percorsoArchivioLav(azienda, "tele_da");
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return -1;
    }
    // An archive whose records are shorter than their layout holds no item of the layout.
    if (archivio.lunghezzaRecord() < da::tracciato.lunghezza) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::ELUNGHEZZA, percorso);
        return -1;
    }
    // The bytes after the position stay zero, so the walk starts ahead of the first progressive
    // number of the period.
    std::vector<char> chiave(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setTesto(chiave.data(), da::DA_TIPO, "QV");
    std::memcpy(pds::posto(chiave.data(), da::DA_MESE), pds::posto(recordDenuncia, mt::MT_MESE), 2);
    std::memcpy(pds::posto(chiave.data(), da::DA_ANNO), pds::posto(recordDenuncia, mt::MT_ANNO), 2);
    std::memcpy(pds::posto(chiave.data(), da::DA_POSIZIONE),
                pds::posto(recordDenuncia, mt::MT_POSIZIONE), da::DA_POSIZIONE.lunghezza);
    core::Dec somma;
    // Reads overwrite this copy, while the original key stays intact for the comparison.
    std::vector<char> r = chiave;
    // The 16 bytes compared are type 2, month 2, year 2 and position 10; the first record that
    // differs in them ends the sum.
    for (int rc = archivio.leggiDaChiave(r);
         rc == 0 && std::memcmp(r.data(), chiave.data(), FINE_CHIAVE_PERIODO) == 0;
         rc = archivio.leggiSuccessivo(r)) {
        // Skipping still advances to the next record. With 10 unmarked and 20 marked, the total is
        // 10 when marked items are left out and 30 otherwise.
        if (tralasciaMarcate != 0 && pds::lettera(r, da::DA_QV_246) == 'X') continue;
        somma += pds::dec(r.data(), da::DA_IMPORTO_QV);
    }
    // With no matching item this stores zero and still reports success.
    campi::salvaDecimale(totale, 0, somma);
    return 0;
}

}  // namespace kal::filing
