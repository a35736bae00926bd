/*
 * Adds a worker's marked "NC" items of the month to a running total. The tele_rv scan calls a
 * visitor for the items, and the visitor filters them and collects the sum in a context struct
 * that starts from the caller's total.
 */
#include "filing_engine/company/importo_aggiuntivo_esonero.hpp"

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/company/scorri_voci_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

namespace {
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

struct Ricerca {
    int primo, secondo;
    core::Dec somma;
    int trovato = 0;
};

// Answers 0 for matching and other items alike; the outcome travels only through the context.
int visitaVoce(const char* r, void* contesto) {
    auto* ricerca = static_cast<Ricerca*>(contesto);
    if (campi::intero(r, RV_PRIMO) != ricerca->primo ||
        campi::intero(r, RV_SECONDO) != ricerca->secondo || r[RV_SEGNO] != SEGNO_AGGIUNTIVO)
        return 0;
    ricerca->somma += campi::decimale(r, RV_IMPORTO);
    // Kept apart from the sum, since items with zero or opposite amounts are found but leave the
    // sum unchanged.
    ricerca->trovato = 1;
    return 0;
}
}  // namespace

int fnImportoAggiuntivoEsonero(const char* parametri, const char* lavoratore, int primo,
                               int secondo, char* totale) {
    if (parametri == nullptr || lavoratore == nullptr || totale == nullptr) return 0;
    const int azienda = core::caricaInt16(parametri + PAR_AZIENDA);
    const int anno = core::caricaInt16(parametri + PAR_ANNO);
    const int mese = core::caricaInt16(parametri + PAR_MESE);
    const char* filtro = parametri + PAR_FILTRO_POSIZIONE;
    // A blank filter becomes null, so that the scan is not tied to a position made of spaces.
    const char* posizione = pieno(filtro, 10) ? filtro : nullptr;
    Ricerca ricerca{primo, secondo, campi::decimale(totale, 0)};
    if (fnScorriVociTeleRV(azienda, "NC", anno, mese, posizione, lavoratore, visitaVoce, &ricerca) <
        0)
        return -1;
    // Reached only after a successful scan, so a failure leaves the total as it was. A total of
    // 120 with items of 30 and 20 becomes 170.
    campi::salvaDecimale(totale, 0, ricerca.somma);
    return ricerca.trovato;
}

}  // namespace kal::filing
