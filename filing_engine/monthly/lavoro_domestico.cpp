/*
 * Decodes the dates of a domestic-work line, decides whether the line counts and adds it to the
 * worker's record. The three functions are meant to run in that order, with `PeriodoDomestico`
 * carrying the dates between them.
 */
#include "filing_engine/monthly/lavoro_domestico.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

namespace {
namespace tr = pds::tele_r;
}  // namespace

int fnLeggiPeriodoDomestico(const char* domi, PeriodoDomestico& periodo) {
    periodo.inizio = core::caricaInt32(domi + DOMI_INIZIO_PERIODO);
    periodo.fine = core::caricaInt32(domi + DOMI_FINE_PERIODO);
    periodo.riferimento = core::caricaInt32(domi + DOMI_DATA_RIFERIMENTO);
    // All three dates are filled in even when the answer is 1; the reference date is not tested
    // here.
    return periodo.inizio > 0 && periodo.fine > 0 ? 0 : 1;
}

int fnPeriodoDomesticoDaDichiarare(const PeriodoDomestico& periodo, int32_t primoGiornoMese,
                                   int32_t assunzione) {
    // A hiring date of 0 excludes nothing, since a set reference date is above it.
    return periodo.riferimento > 0 && periodo.riferimento < primoGiornoMese &&
                   periodo.riferimento >= assunzione
               ? 1
               : 0;
}

int sbAccumulaPeriodoDomestico(char* teleR, const PeriodoDomestico& periodo, const char* busta) {
    char* data = teleR + tr::TR_DATA_DOMESTICO.offset;
    const int32_t attuale = core::caricaInt32(data);
    // The test for an empty date is needed because 0 is lower than any real date and would
    // otherwise stay as the earliest.
    if (attuale <= 0 || attuale > periodo.riferimento) core::salvaInt32(data, periodo.riferimento);
    char* importo = teleR + tr::TR_IMPORTO_DOMESTICO.offset;
    const int lunghezza = tr::TR_IMPORTO_DOMESTICO.lunghezza;
    const core::Dec somma = core::Dec::carica(importo, lunghezza) +
                            core::Dec::carica(busta + pds::buste::BU_IMPONIBILE_CONTRIBUTI.offset,
                                              pds::buste::BU_IMPONIBILE_CONTRIBUTI.lunghezza);
    if (!somma.entraIn(lunghezza)) return 1;
    somma.salva(importo, lunghezza);
    return 0;
}

}  // namespace kal::filing
