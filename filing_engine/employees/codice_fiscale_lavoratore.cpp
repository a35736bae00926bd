#include "filing_engine/employees/codice_fiscale_lavoratore.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr int LD_TIPO = 1;
constexpr int LD_NUMERO = 2;
constexpr int LD_ANNO = 1821;
constexpr int LD_CODICE_FISCALE = 60;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;

}  // namespace

int fnLeggiCodiceFiscaleLavoratore(const char* parametri, int dipendente, char* codiceFiscale) {
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "dip");
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    if (r.size() < static_cast<std::size_t>(LD_ANNO + 2)) return 1;
    r[LD_TIPO] = 'A';
    core::salvaInt16(r.data() + LD_NUMERO, static_cast<int16_t>(dipendente));
    core::salvaInt16(r.data() + LD_ANNO, 0);
    if (archivio.leggiEsatto(r) != 0) return 1;
    std::memcpy(codiceFiscale, r.data() + LD_CODICE_FISCALE, LUNGHEZZA_CODICE_FISCALE);
    return 0;
}

}  // namespace kal::filing
