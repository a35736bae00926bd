#include "filing_engine/posting/totale_voci_tele_rv.hpp"

#include <cstring>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/posting/scorri_voci_tele_rv.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"

namespace kal::filing {

namespace {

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
    if ((ricerca->primo >= 0 &&
         pds::intero(r, pds::tele_rv_voce::RVV_PROGRESSIVO) != ricerca->primo) ||
        (ricerca->secondo >= 0 &&
         pds::intero(r, pds::tele_rv_voce::RVV_PROGRESSIVO_2) != ricerca->secondo) ||
        std::memcmp(pds::posto(r, pds::tele_rv_voce::RVV_CODICE), ricerca->codice,
                    pds::tele_rv_voce::RVV_CODICE.lunghezza) != 0)
        return 0;
    if (ricerca->meseRiferimento > 0 &&
        (pds::intero(r, pds::tele_rv_voce::RVV_MESE_RIFERIMENTO) != ricerca->meseRiferimento ||
         pds::intero(r, pds::tele_rv_voce::RVV_ANNO_RIFERIMENTO) != ricerca->annoRiferimento))
        return 0;
    ricerca->trovato = 1;
    if (!ricerca->conTotale) return 2;
    ricerca->somma += pds::dec(r, pds::tele_rv_voce::RVV_IMPORTO);
    return 0;
}
}  // namespace

int fnTotaleVociTeleRV(int azienda, int anno, int mese, const char* posizione,
                       const char* lavoratore, int primo, int secondo, const char* codice,
                       int meseRiferimento, int annoRiferimento, char* totale) {
    if (codice == nullptr) return 0;
    Ricerca ricerca{primo,
                    secondo,
                    codice,
                    meseRiferimento,
                    annoRiferimento,
                    totale != nullptr,
                    totale != nullptr ? campi::decimale(totale, 0) : core::Dec{}};
    if (fnScorriVociTeleRV(azienda, "KC", anno, mese, posizione, lavoratore, visitaVoce, &ricerca) <
        0)
        return -1;
    if (totale != nullptr) campi::salvaDecimale(totale, 0, ricerca.somma);
    return ricerca.trovato;
}

}  // namespace kal::filing
