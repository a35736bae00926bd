/*
 * Totals one worker's "NC" items of tele_rv by positioning on a key built from the arguments and
 * reading forward while kind, year and month still match. Records of that month with another
 * position, worker or progressive are passed over, and a private test on the code picks the M7
 * class. The caller's running total is read before the scan and written back once at the end.
 */
#include "filing_engine/posting/voci_tele_rv_nc.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
constexpr int LUNGHEZZA_RECORD = 2048;
namespace rv = pds::tele_rv;

// Accepts "M7XX" literally, or "M7" with two digits whose value is at least 1: "M701" gives 0 x 10
// + 1 = 1 and passes, "M700" gives 0 and fails, "M7X1" fails on the digit test.
bool codiceM7(const char* c) {
    if (c[0] != 'M' || c[1] != '7') return false;
    if (c[2] == 'X' && c[3] == 'X') return true;
    if (!std::isdigit(static_cast<unsigned char>(c[2])) ||
        !std::isdigit(static_cast<unsigned char>(c[3])))
        return false;
    return (c[2] - '0') * 10 + (c[3] - '0') >= 1;
}
}  // namespace

int fnTotaleVociTeleRV_NC(int azienda, int anno, int mese, const char* posizione,
                          const char* lavoratore, int progressivo, int indice, char* totale) {
    const std::string nome = percorsoArchivioLav(azienda, "tele_rv");
    isam::ArchivioAperto rv(nome, 'r', 'm');
    if (!rv) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", rv.errore(), nome);
        return -1;
    }
    // The buffer has at least 2048 bytes even when the archive's record is shorter, while the span
    // handed to the reads keeps the archive's own length.
    std::vector<char> r(static_cast<std::size_t>(std::max(rv.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(rv.lunghezzaRecord()));
    std::memcpy(pds::posto(r.data(), rv::RV_TIPO), "NC", 2);
    pds::setIntero(r.data(), rv::RV_MESE, mese);
    pds::setIntero(r.data(), rv::RV_ANNO, anno);
    std::memcpy(pds::posto(r.data(), rv::RV_POSIZIONE), posizione, rv::RV_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(r.data(), rv::RV_LAVORATORE), lavoratore, rv::RV_LAVORATORE.lunghezza);
    pds::setIntero(r.data(), rv::RV_PROGRESSIVO, progressivo);
    pds::setIntero(r.data(), rv::RV_PROGRESSIVO_2, indice);
    pds::setIntero(r.data(), rv::RV_PROGRESSIVO_3, 0);
    int trovato = 0;
    // The sum starts from what `totale` already holds, so the caller must have put a valid decimal
    // there: with 40.00 on entry and items of 10.00 and 5.00 it ends at 55.00.
    core::Dec somma = campi::decimale(totale, 0);
    for (int rc = rv.leggiDaChiave(letto); rc == 0; rc = rv.leggiSuccessivo(letto)) {
        if (!pds::inizia(r.data(), rv::RV_TIPO, "NC") ||
            pds::intero(r.data(), rv::RV_ANNO) != anno ||
            pds::intero(r.data(), rv::RV_MESE) != mese)
            break;
        if (!pds::inizia(r.data(), rv::RV_POSIZIONE,
                         std::string_view(posizione, rv::RV_POSIZIONE.lunghezza)) ||
            !pds::inizia(r.data(), rv::RV_LAVORATORE,
                         std::string_view(lavoratore, rv::RV_LAVORATORE.lunghezza)) ||
            pds::intero(r.data(), rv::RV_PROGRESSIVO) != progressivo ||
            pds::intero(r.data(), rv::RV_PROGRESSIVO_2) != indice ||
            !codiceM7(pds::posto(r.data(), rv::RV_CODICE_N)))
            continue;
        somma += pds::dec(r.data(), rv::RV_IMPORTO_N);
        trovato = 1;
    }
    campi::salvaDecimale(totale, 0, somma);
    return trovato;
}

}  // namespace kal::filing
