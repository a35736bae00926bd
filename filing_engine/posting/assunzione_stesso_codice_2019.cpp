/*
 * Looks through one worker's employee records of a year for a later hiring before September 2019.
 * The given record supplies the year, worker code, employee number and hiring date; the archive is
 * walked on the worker key while kind, year and code stay the same. The first record that fits
 * ends the walk with 1.
 */
#include "filing_engine/posting/assunzione_stesso_codice_2019.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
namespace dp = pds::dip;
constexpr int LUNGHEZZA_DIPENDENTE = 2048;
constexpr int LUNGHEZZA_CODICE = 16;
}  // namespace

int fnIsNuovaAssunzioneStessoCFEntroAgosto2019(int azienda, const char* dipendente) {
    const std::string nome = fmt::format("/usr/pag/{:04d}/dip", azienda);
    isam::ArchivioAperto dip(nome, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), nome);
        return -1;
    }
    const int anno = pds::intero(dipendente, dp::DIP_ANNO);
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    const int32_t assunzione = pds::data(dipendente, dp::DIP_DATA_ASSUNZIONE);
    const int32_t limite = core::numeroGiorno(2019, 9, 1);
    const char* codice = pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE);

    dip.selezionaChiave(dp::CHIAVE_LAVORATORE);
    std::vector<char> r(
        static_cast<std::size_t>(std::max(dip.lunghezzaRecord(), LUNGHEZZA_DIPENDENTE)), '\0');
    pds::setLettera(r, dp::DIP_TIPO, 'A');
    pds::setIntero(r.data(), dp::DIP_ANNO, anno);
    std::memcpy(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), codice, LUNGHEZZA_CODICE);
    // Number 0 places the start of the walk ahead of the worker's numbered records.
    pds::setIntero(r.data(), dp::DIP_NUMERO, 0);
    std::span<char> record(r.data(), static_cast<std::size_t>(dip.lunghezzaRecord()));
    for (int rc = dip.leggiDaChiave(record); rc == 0; rc = dip.leggiSuccessivo(record)) {
        if (pds::lettera(r, dp::DIP_TIPO) != 'A' || pds::intero(r.data(), dp::DIP_ANNO) != anno ||
            std::memcmp(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), codice,
                        LUNGHEZZA_CODICE) != 0)
            break;
        // The given employee's own record lies in the walk too and is passed over by its number.
        if (pds::intero(r.data(), dp::DIP_NUMERO) == numero) continue;
        const int32_t data = pds::data(r.data(), dp::DIP_DATA_ASSUNZIONE);
        // Both bounds are strict: after a hiring on 1 March 2019, one on 2 March or 31 August
        // fits, one on 1 March or 1 September does not.
        if (data > assunzione && data < limite) return 1;
    }
    return 0;
}

}  // namespace kal::filing
