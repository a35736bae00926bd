#include "filing_engine/posting/voci_singole.hpp"

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/monthly/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

// Supplementary master record: the July 2013 grant and its last month.
constexpr int DA_FLAG_LUGLIO_2013 = 304;
constexpr int DA_MESE_FINE = 305;
constexpr int DA_ANNO_FINE = 307;

constexpr int ANNO_INIZIO = 2013;
constexpr int MESE_INIZIO = 7;

}  // namespace

int fnIsFlagAttivoDaLuglio2013(const char* parametri, const char* supplementare) {
    if (supplementare == nullptr || supplementare[DA_FLAG_LUGLIO_2013] != 'S') return 0;
    const int periodo = annoParametri(parametri) * 100 + meseParametri(parametri);
    if (periodo < ANNO_INIZIO * 100 + MESE_INIZIO) return 0;
    const int meseFine = core::caricaInt16(supplementare + DA_MESE_FINE);
    const int annoFine = core::caricaInt16(supplementare + DA_ANNO_FINE);
    if (meseFine == 0 && annoFine == 0) return 1;
    return periodo <= annoFine * 100 + meseFine ? 1 : 0;
}

std::vector<core::Dec> sbQuoteMobilita(core::Dec totale, int lavoratori) {
    std::vector<core::Dec> quote;
    if (lavoratori <= 0) return quote;
    if (totale.segno() < 0) totale = -totale;
    char campo[7];
    core::Dec::dividi(totale, core::Dec::daIntero(lavoratori)).salva(campo, 7);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    const core::Dec quota = core::Dec::carica(campo, 7);
    core::Dec assegnato;
    for (int i = 0; i + 1 < lavoratori; ++i) {
        quote.push_back(quota);
        assegnato += quota;
    }
    quote.push_back(totale - assegnato);
    return quote;
}

}  // namespace kal::filing
