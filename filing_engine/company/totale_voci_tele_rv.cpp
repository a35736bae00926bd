#include "filing_engine/company/totale_voci_tele_rv.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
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
constexpr int RV_IMPORTO = 147;
constexpr int RV_MESE_RIFERIMENTO = 231;
constexpr int RV_ANNO_RIFERIMENTO = 270;
constexpr int RV_CODICE = 454;
}  // namespace

int fnTotaleVociTeleRV(int azienda, int anno, int mese, const char* posizione,
                       const char* lavoratore, int primo, int secondo, const char* codice,
                       int meseRiferimento, int annoRiferimento, char* totale) {
    if (codice == nullptr) return 0;
    const std::string nome = fmt::format("/usr/lav/{:04d}/tele_rv", azienda);
    isam::ArchivioAperto rv(nome, 'r', 'm');
    if (!rv) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", rv.errore(), nome);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(rv.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), "KC", 2);
    core::salvaInt16(r.data() + RV_MESE, static_cast<int16_t>(mese));
    core::salvaInt16(r.data() + RV_ANNO, static_cast<int16_t>(anno));
    std::memset(r.data() + RV_POSIZIONE, ' ', 10);
    if (posizione != nullptr) std::memcpy(r.data() + RV_POSIZIONE, posizione, 10);
    std::memset(r.data() + RV_LAVORATORE, ' ', 16);
    if (posizione != nullptr && lavoratore != nullptr)
        std::memcpy(r.data() + RV_LAVORATORE, lavoratore, 16);
    int trovato = 0;
    core::Dec somma = totale != nullptr ? campi::decimale(totale, 0) : core::Dec{};
    for (int rc = rv.leggiDaChiave(r); rc == 0; rc = rv.leggiSuccessivo(r)) {
        if (std::memcmp(r.data(), "KC", 2) != 0 || campi::intero(r.data(), RV_MESE) != mese ||
            campi::intero(r.data(), RV_ANNO) != anno)
            break;
        if (posizione != nullptr && std::memcmp(r.data() + RV_POSIZIONE, posizione, 10) != 0) break;
        if (lavoratore != nullptr && std::memcmp(r.data() + RV_LAVORATORE, lavoratore, 16) != 0)
            continue;
        if ((primo >= 0 && campi::intero(r.data(), RV_PRIMO) != primo) ||
            (secondo >= 0 && campi::intero(r.data(), RV_SECONDO) != secondo) ||
            std::memcmp(r.data() + RV_CODICE, codice, 4) != 0)
            continue;
        if (meseRiferimento > 0 &&
            (campi::intero(r.data(), RV_MESE_RIFERIMENTO) != meseRiferimento ||
             campi::intero(r.data(), RV_ANNO_RIFERIMENTO) != annoRiferimento))
            continue;
        trovato = 1;
        if (totale == nullptr) break;
        somma += campi::decimale(r.data(), RV_IMPORTO);
    }
    if (totale != nullptr) campi::salvaDecimale(totale, 0, somma);
    return trovato;
}

}  // namespace kal::filing
