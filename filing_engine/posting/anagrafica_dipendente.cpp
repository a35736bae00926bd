/*
 * Walks a company's employee archive in worker-key order and keeps the best record met so far in
 * the caller's buffer. The walk starts at employee number 0 for the given year and tax code and
 * ends at the first record of another kind, year or code. A better record overwrites the one
 * before, so the buffer is final only when the walk ends.
 */
#include "filing_engine/posting/anagrafica_dipendente.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <span>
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
namespace dp = pds::dip;
}  // namespace

int fnLeggiAnagraficaDipendente(int azienda, int anno, const char* codiceFiscale,
                                char* dipendente) {
    // Cleared before the archive is opened, so a caller that gets 0 or -1 finds date 0; the other
    // bytes stay as they were.
    pds::setData(dipendente, dp::DIP_DATA_ASSUNZIONE, 0);
    const std::string nome = fmt::format("/usr/pag/{:04d}/dip", azienda);
    isam::ArchivioAperto dip(nome, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), nome);
        return -1;
    }
    dip.selezionaChiave(dp::CHIAVE_LAVORATORE);
    // At least 2,048 bytes, because the copy below takes that many even when the archive's record
    // is shorter.
    std::vector<char> r(
        static_cast<std::size_t>(std::max(dip.lunghezzaRecord(), LUNGHEZZA_DIPENDENTE)), '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(dip.lunghezzaRecord()));
    pds::setTesto(r.data(), dp::DIP_TIPO, "A");
    pds::setIntero(r.data(), dp::DIP_ANNO, anno);
    std::memcpy(pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE), codiceFiscale,
                dp::DIP_CODICE_LAVORATORE.lunghezza);
    pds::setIntero(r.data(), dp::DIP_NUMERO, 0);
    // Exclusive bound: for 2019 it is 1 January 2020, so a hiring on 31 December 2019 still
    // counts.
    const int32_t limite = core::numeroGiorno(anno + 1, 1, 1);
    bool trovato = false;
    int32_t ultima = 0;
    for (int rc = dip.leggiDaChiave(letto); rc == 0; rc = dip.leggiSuccessivo(letto)) {
        if (!pds::inizia(r.data(), dp::DIP_TIPO, "A") ||
            pds::intero(r.data(), dp::DIP_ANNO) != anno ||
            !pds::inizia(r.data(), dp::DIP_CODICE_LAVORATORE,
                         {codiceFiscale, dp::DIP_CODICE_LAVORATORE.lunghezza}))
            break;
        const int32_t data = pds::data(r.data(), dp::DIP_DATA_ASSUNZIONE);
        // `trovato` lets a first record with date 0 through, which `data <= ultima` alone would
        // refuse.
        if (data >= limite || (trovato && data <= ultima)) continue;
        std::memcpy(dipendente, r.data(), LUNGHEZZA_DIPENDENTE);
        ultima = data;
        trovato = true;
    }
    return trovato ? 1 : 0;
}

}  // namespace kal::filing
