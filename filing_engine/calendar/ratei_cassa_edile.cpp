/*
 * Raises two amounts in place by what the worker accrues on them. A payslip with a fund code hands
 * both to the building workers' fund computation and stops there; otherwise the event's state and
 * kind decide whether twelfths are due, and the company and employee flags decide how many. The
 * two amounts go through the same steps, and neither influences the other.
 */
#include "filing_engine/calendar/ratei_cassa_edile.hpp"

#include <algorithm>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/maggiorazione_cassa_edile.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

using campi::decimale;
using campi::salvaDecimale;
using core::Dec;

// The event kinds that accrue the additional month pays.
constexpr uint32_t TIPI_BASSI_CON_RATEI[] = {0x20000,   0x40000,   0x800000,
                                             0x1000000, 0x2000000, 0x4000000};
constexpr uint32_t TIPI_ALTI_CON_RATEI[] = {1, 2};
constexpr char STATO_EVENTO_RETRIBUITO = '1';

// Kinds are compared as whole values, not bit by bit: 0x20000 accrues, while 0x20000 and 0x40000
// together make 0x60000, which matches no entry. A high kind counts only when the low word is 0.
bool maturaRatei(uint32_t tipiBassi, uint32_t tipiAlti) {
    if (tipiAlti == 0)
        return std::find(std::begin(TIPI_BASSI_CON_RATEI), std::end(TIPI_BASSI_CON_RATEI),
                         tipiBassi) != std::end(TIPI_BASSI_CON_RATEI);
    return tipiBassi == 0 &&
           std::find(std::begin(TIPI_ALTI_CON_RATEI), std::end(TIPI_ALTI_CON_RATEI), tipiAlti) !=
               std::end(TIPI_ALTI_CON_RATEI);
}

}  // namespace

void sbRateiEventoCassaEdile(const char* dipendente, const char* busta, const char* ditta,
                             uint32_t tipiBassi, uint32_t tipiAlti, char stato, char* primo,
                             char* secondo) {
    // This branch returns before the state and kind are looked at, so a building worker's amounts
    // go to the fund computation whatever the event is.
    if (pds::intero(busta, pds::buste::BU_CODICE_CASSA_EDILE) != 0) {
        fnMaggiorazioneCassaEdile(ditta, busta, dipendente, primo, nullptr, nullptr, 'P', 0);
        fnMaggiorazioneCassaEdile(ditta, busta, dipendente, secondo, nullptr, nullptr, 'R', 0);
        return;
    }
    if (stato != STATO_EVENTO_RETRIBUITO || !maturaRatei(tipiBassi, tipiAlti)) return;
    const bool tredicesima = pds::lettera(ditta, pds::ditte::DT_TREDICESIMA) == 'S' &&
                             pds::lettera(dipendente, pds::dip::DIP_TREDICESIMA) == 'S';
    const bool quattordicesima = pds::lettera(ditta, pds::ditte::DT_QUATTORDICESIMA) == 'S' &&
                                 pds::lettera(dipendente, pds::dip::DIP_QUATTORDICESIMA) == 'S';
    for (char* importo : {primo, secondo}) {
        const Dec valore = decimale(importo, 0);
        // The twelfth is worked out once, before anything is added: 1200 gives 100, so both
        // additional pays make 1400, where a twelfth of the already raised 1300 would give
        // 1408.33.
        const Dec dodicesimo = Dec::dividi(valore, Dec::daIntero(12));
        Dec risultato = valore;
        if (tredicesima) risultato += dodicesimo;
        if (quattordicesima) risultato += dodicesimo;
        salvaDecimale(importo, 0, risultato);
    }
}

}  // namespace kal::filing
