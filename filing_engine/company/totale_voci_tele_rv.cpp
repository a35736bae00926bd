/*
 * Searches a worker's "KC" items in tele_rv for one code and, when a total is supplied, adds their
 * amounts to it. The public function packs the criteria and the running sum into a context, and
 * the walker hands each item to the visitor together with that context.
 */
#include "filing_engine/company/totale_voci_tele_rv.hpp"

#include <cstring>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/company/scorri_voci_tele_rv.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

namespace {
constexpr int RV_PRIMO = 32;
constexpr int RV_SECONDO = 34;
constexpr int RV_IMPORTO = 147;
constexpr int RV_MESE_RIFERIMENTO = 231;
constexpr int RV_ANNO_RIFERIMENTO = 270;
constexpr int RV_CODICE = 454;

struct Ricerca {
    int primo, secondo;
    const char* codice;
    int meseRiferimento, annoRiferimento;
    bool conTotale;
    core::Dec somma;
    int trovato = 0;
};

int visitaVoce(const char* r, void* contesto) {
    auto* ricerca = static_cast<Ricerca*>(contesto);
    // A negative first or second number switches that filter off, while 0 is a value to match. The
    // code is compared on exactly 4 bytes, so the caller's string must have that many.
    if ((ricerca->primo >= 0 && campi::intero(r, RV_PRIMO) != ricerca->primo) ||
        (ricerca->secondo >= 0 && campi::intero(r, RV_SECONDO) != ricerca->secondo) ||
        std::memcmp(r + RV_CODICE, ricerca->codice, 4) != 0)
        return 0;
    // The reference year is looked at only when a positive reference month is given.
    if (ricerca->meseRiferimento > 0 &&
        (campi::intero(r, RV_MESE_RIFERIMENTO) != ricerca->meseRiferimento ||
         campi::intero(r, RV_ANNO_RIFERIMENTO) != ricerca->annoRiferimento))
        return 0;
    ricerca->trovato = 1;
    // Without a total the first match already settles the answer, so the visitor returns 2 instead
    // of the 0 that carries on.
    if (!ricerca->conTotale) return 2;
    ricerca->somma += campi::decimale(r, RV_IMPORTO);
    return 0;
}
}  // namespace

int fnTotaleVociTeleRV(int azienda, int anno, int mese, const char* posizione,
                       const char* lavoratore, int primo, int secondo, const char* codice,
                       int meseRiferimento, int annoRiferimento, char* totale) {
    if (codice == nullptr) return 0;
    // The sum starts from the caller's total: 100.00 on entry and items of 30.00 and 20.00 leave
    // 150.00.
    Ricerca ricerca{primo,
                    secondo,
                    codice,
                    meseRiferimento,
                    annoRiferimento,
                    totale != nullptr,
                    totale != nullptr ? campi::decimale(totale, 0) : core::Dec{}};
    // A failed walk returns before the save, so the caller's total keeps its value on entry.
    if (fnScorriVociTeleRV(azienda, "KC", anno, mese, posizione, lavoratore, visitaVoce, &ricerca) <
        0)
        return -1;
    if (totale != nullptr) campi::salvaDecimale(totale, 0, ricerca.somma);
    return ricerca.trovato;
}

}  // namespace kal::filing
