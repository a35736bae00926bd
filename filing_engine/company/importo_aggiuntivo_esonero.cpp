#include "filing_engine/company/importo_aggiuntivo_esonero.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
constexpr int RV_MESE = 2;
constexpr int RV_ANNO = 4;
constexpr int RV_POSIZIONE = 6;
constexpr int RV_LAVORATORE = 16;
constexpr int RV_PRIMO = 32;
constexpr int RV_SECONDO = 34;
constexpr int RV_SEGNO = 173;
constexpr int RV_IMPORTO = 188;
constexpr char SEGNO_AGGIUNTIVO = '$';

bool pieno(const char* campo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (campo[i] != ' ' && campo[i] != '\0') return true;
    return false;
}
}  // namespace

int fnImportoAggiuntivoEsonero(const char* parametri, const char* lavoratore, int primo,
                               int secondo, char* totale) {
    if (parametri == nullptr || lavoratore == nullptr || totale == nullptr) return 0;
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    const int anno = core::caricaInt16(parametri + PAR_ANNO);
    const int mese = core::caricaInt16(parametri + PAR_MESE);
    const char* filtro = parametri + PAR_FILTRO_POSIZIONE;
    const bool conFiltro = pieno(filtro, 10);
    const std::string nome = fmt::format("/usr/lav/{:04d}/tele_rv", azienda);
    isam::ArchivioAperto rv(nome, 'r', 'm');
    if (!rv) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", rv.errore(), nome);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(rv.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), "NC", 2);
    core::salvaInt16(r.data() + RV_MESE, static_cast<int16_t>(mese));
    core::salvaInt16(r.data() + RV_ANNO, static_cast<int16_t>(anno));
    std::memset(r.data() + RV_POSIZIONE, ' ', 10);
    if (conFiltro) std::memcpy(r.data() + RV_POSIZIONE, filtro, 10);
    std::memset(r.data() + RV_LAVORATORE, ' ', 16);
    int trovato = 0;
    core::Dec somma = campi::decimale(totale, 0);
    for (int rc = rv.leggiDaChiave(r); rc == 0; rc = rv.leggiSuccessivo(r)) {
        if (std::memcmp(r.data(), "NC", 2) != 0 || campi::intero(r.data(), RV_MESE) != mese ||
            campi::intero(r.data(), RV_ANNO) != anno)
            break;
        if (conFiltro && std::memcmp(r.data() + RV_POSIZIONE, filtro, 10) != 0) break;
        if (std::memcmp(r.data() + RV_LAVORATORE, lavoratore, 16) != 0 ||
            campi::intero(r.data(), RV_PRIMO) != primo ||
            campi::intero(r.data(), RV_SECONDO) != secondo || r[RV_SEGNO] != SEGNO_AGGIUNTIVO)
            continue;
        somma += campi::decimale(r.data(), RV_IMPORTO);
        trovato = 1;
    }
    campi::salvaDecimale(totale, 0, somma);
    return trovato;
}

}  // namespace kal::filing
