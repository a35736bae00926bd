/*
 * Turns one month of a stored calendar grid into a string indexed by day of the month. The year's
 * record is read into a local buffer and the patron-saint holiday is marked there before the
 * month's cells are copied out; copying first would lose that holiday.
 */
#include "filing_engine/calendar/giorni_calendario_dipendente.hpp"

#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"

namespace kal::filing {

namespace {

namespace ca = pds::calenda;

constexpr const char* PERCORSO_CALENDARI = "/usr/pag/base/calenda";
// Cells of the month grid outside the month.
constexpr char CELLA_FUORI_MESE = 'N';

}  // namespace

int fnGiorniCalendarioDipendente(char* giorni, int codiceCalendario, int dipendente, int mese,
                                 int anno, const char* azienda) {
    if (mese < 1 || mese > 12) return 0;
    isam::ArchivioAperto calenda(PERCORSO_CALENDARI, 'r', 'm');
    if (!calenda) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", calenda.errore(),
                             PERCORSO_CALENDARI);
        return -1;
    }
    // Taking the larger of the archive's record length and the descriptor's layout keeps the grid
    // inside the buffer even when the archive's records are shorter.
    std::vector<char> r(
        static_cast<std::size_t>(std::max(calenda.lunghezzaRecord(), ca::tracciato.lunghezza)),
        '\0');
    pds::setIntero(r.data(), ca::CA_CODICE, codiceCalendario);
    pds::setIntero(r.data(), ca::CA_ANNO, anno);
    if (calenda.leggiEsatto(r) != 0) return 0;
    labor::svc5::sbSettaFestivitaSantoPatronoW32(r.data(), azienda, mese, nullptr, dipendente,
                                                 anno);
    const char* griglia = pds::posto(r.data(), ca::CA_GRIGLIA, mese - 1);
    // A grid with fewer fillers than its month never writes past the month's last day.
    const int ultimo = core::giorniNelMese(anno, mese);
    // Opening cells 'N', 'N', 'F' give giorni[1] = 'F': fillers are skipped without advancing the
    // day. Position 0 is not written, and days the grid does not supply keep the caller's content.
    int giorno = 1;
    for (int cella = 0; cella < ca::CELLE_MESE && giorno <= ultimo; ++cella)
        if (griglia[cella] != CELLA_FUORI_MESE) giorni[giorno++] = griglia[cella];
    return 1;
}

}  // namespace kal::filing
