#include "payslip_engine/causali/date_malattia_finestra.hpp"

#include <cstdint>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/eventi/ore_giorno_carenza.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
using core::Dec;

// The quantity the entry shows has three decimals.
constexpr int DECIMALI_QUANTITA = 3;

int giorniPeriodo(const char* busta, int32_t inizio, int32_t fine) {
    if (inizio <= 0 || fine < inizio) return 0;
    const core::DataCivile primo = core::dataDaNumero(inizio);
    const core::DataCivile ultimo = core::dataDaNumero(fine);
    if (primo.anno * 12 + primo.mese >= ultimo.anno * 12 + ultimo.mese) return fine - inizio + 1;
    // A period across the end of a month: the part in the payslip's month.
    if (primo.anno == pds::intero(busta, bu::BU_ANNO) &&
        primo.mese == pds::intero(busta, bu::BU_MESE))
        return core::giorniNelMese(primo.anno, primo.mese) - primo.giorno + 1;
    return ultimo.giorno;
}

}  // namespace

Dec fnElaboraDateMalattiaBusta(CalcoloBustaContext* ctx, int conDate, char* lavoro,
                               const char* definizione) {
    const int giorni = conDate != 0
                           ? giorniPeriodo(ctx->recordBusta, pds::data(lavoro, cb::CB_DATA_INIZIO),
                                           pds::data(lavoro, cb::CB_DATA_FINE))
                           : 0;
    const Dec quantita = Dec::daIntero(giorni).arrotondato(DECIMALI_QUANTITA);
    pds::setDec(lavoro, cb::CB_QUANTITA, quantita);
    if (pds::lettera(definizione, ca::CA_UNITA) != 'H') return quantita;
    Dec oreGiorno;
    if (pds::testo(definizione, ca::CA_CLASSE) == "MCAREN")
        sbOreGiornoCarenzaPartTime(ctx, oreGiorno);
    else
        oreGiorno = pds::dec(ctx->anagraficaDipendente, pds::dip::DIP_ORE_GIORNALIERE);
    return quantita * oreGiorno;
}

}  // namespace kal::payslip
