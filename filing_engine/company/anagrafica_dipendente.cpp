/*
 * Finds the record of one worker that is in force at the end of a given year. The search starts at
 * the first key of that worker and year in the company's dip archive, walks forward while the key
 * fields still match, and keeps the record with the highest date before 1 January of the next
 * year. The result goes to the caller's 2048-byte buffer.
 */
#include "filing_engine/company/anagrafica_dipendente.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
namespace dp = pds::dip;
constexpr int LUNGHEZZA_DIPENDENTE = 2048;
constexpr int DIP_TIPO = 1;
constexpr int DIP_DATA = 56;
constexpr int DIP_CODICE_FISCALE = 60;
constexpr int DIP_ANNO = 1821;
}  // namespace

int fnLeggiAnagraficaDipendente(int azienda, int anno, const char* codiceFiscale,
                                char* dipendente) {
    // Clears the date first, so a caller that looks only at the date sees 0 when the open fails or
    // no record fits.
    core::salvaInt32(dipendente + DIP_DATA, 0);
    const std::string nome = fmt::format("/usr/pag/{:04d}/dip", azienda);
    isam::ArchivioAperto dip(nome, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), nome);
        return -1;
    }
    dip.selezionaChiave(dp::CHIAVE_LAVORATORE);
    // The buffer has at least 2048 bytes even when the archive's record is shorter, because the
    // copy below takes 2048.
    std::vector<char> r(
        static_cast<std::size_t>(std::max(dip.lunghezzaRecord(), LUNGHEZZA_DIPENDENTE)), '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(dip.lunghezzaRecord()));
    r[DIP_TIPO] = 'A';
    core::salvaInt16(r.data() + DIP_ANNO, static_cast<int16_t>(anno));
    std::memcpy(r.data() + DIP_CODICE_FISCALE, codiceFiscale, 16);
    core::salvaInt16(r.data() + 2, 0);
    const int32_t limite = core::numeroGiorno(anno + 1, 1, 1);
    bool trovato = false;
    int32_t ultima = 0;
    for (int rc = dip.leggiDaChiave(letto); rc == 0; rc = dip.leggiSuccessivo(letto)) {
        if (r[DIP_TIPO] != 'A' || core::caricaInt16(r.data() + DIP_ANNO) != anno ||
            std::memcmp(r.data() + DIP_CODICE_FISCALE, codiceFiscale, 16) != 0)
            break;
        const int32_t data = core::caricaInt32(r.data() + DIP_DATA);
        // For 2023 the limit is 1 January 2024, so a record of 31 December 2023 still counts. On
        // equal dates the one read first stays.
        if (data >= limite || (trovato && data <= ultima)) continue;
        std::memcpy(dipendente, r.data(), LUNGHEZZA_DIPENDENTE);
        ultima = data;
        trovato = true;
    }
    return trovato ? 1 : 0;
}

}  // namespace kal::filing
