#include "filing_engine/posting/voci_tele_rv_nc.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int NC_MESE = 2;
constexpr int NC_ANNO = 4;
constexpr int NC_POSIZIONE = 6;
constexpr int NC_LAVORATORE = 16;
constexpr int NC_PROGRESSIVO = 32;
constexpr int NC_INDICE = 34;
constexpr int NC_TERZO = 36;
constexpr int NC_CODICE = 161;
constexpr int NC_IMPORTO = 176;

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
    std::vector<char> r(static_cast<std::size_t>(std::max(rv.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(rv.lunghezzaRecord()));
    std::memcpy(r.data(), "NC", 2);
    core::salvaInt16(r.data() + NC_MESE, static_cast<int16_t>(mese));
    core::salvaInt16(r.data() + NC_ANNO, static_cast<int16_t>(anno));
    std::memcpy(r.data() + NC_POSIZIONE, posizione, 10);
    std::memcpy(r.data() + NC_LAVORATORE, lavoratore, 16);
    core::salvaInt16(r.data() + NC_PROGRESSIVO, static_cast<int16_t>(progressivo));
    core::salvaInt16(r.data() + NC_INDICE, static_cast<int16_t>(indice));
    core::salvaInt16(r.data() + NC_TERZO, 0);
    int trovato = 0;
    core::Dec somma = campi::decimale(totale, 0);
    for (int rc = rv.leggiDaChiave(letto); rc == 0; rc = rv.leggiSuccessivo(letto)) {
        if (std::memcmp(r.data(), "NC", 2) != 0 || campi::intero(r.data(), NC_ANNO) != anno ||
            campi::intero(r.data(), NC_MESE) != mese)
            break;
        if (std::memcmp(r.data() + NC_POSIZIONE, posizione, 10) != 0 ||
            std::memcmp(r.data() + NC_LAVORATORE, lavoratore, 16) != 0 ||
            campi::intero(r.data(), NC_PROGRESSIVO) != progressivo ||
            campi::intero(r.data(), NC_INDICE) != indice || !codiceM7(r.data() + NC_CODICE))
            continue;
        somma += campi::decimale(r.data(), NC_IMPORTO);
        trovato = 1;
    }
    campi::salvaDecimale(totale, 0, somma);
    return trovato;
}

}  // namespace kal::filing
