/*
 * Adds up the amounts and quantities of the pay items whose definition the caller's filter
 * accepts. The items come from the rows in memory when a context is given, otherwise from the
 * stored record of the payslip. Both paths load each definition into one buffer, skip an item
 * whose definition is not found and stop at the first code 0. Only stored quantities pass through
 * the unit conversion. The sums build up in local values and are saved at the end, so without
 * context and payslip both results are 0.
 */
#include "payslip_engine/contesto/totale_causali_altra_busta.hpp"

#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace cb = pds::cbuste;
namespace di = pds::dip;
using core::Dec;

// Upper bound of the item index in the stored record; a full record has no code 0 to end the loop.
constexpr int CAUSALI_REGISTRATE = 40;

Dec assoluto(Dec v) {
    return v < Dec{} ? -v : v;
}

// Half away from zero to three decimals.
Dec treDecimali(Dec v) {
    return v.arrotondato(3);
}

// A stored quantity of an item kept in `unitaVoce` brought into the 13th-month unit: a monthly
// item by the month's share of the divisor, a daily or hourly item by twelve months over it.
Dec inUnita(Dec q, char unitaVoce, char unitaTredicesima, const char* anagrafica) {
    // A blank unit means unknown, and the quantity is then returned as it is, as it is when there
    // is no employee master to give the divisors.
    if (unitaVoce == unitaTredicesima || unitaVoce == ' ' || unitaTredicesima == ' ' ||
        anagrafica == nullptr)
        return q;
    const Dec giornaliero = pds::dec(anagrafica, di::DIP_ORE_MENSILI);
    const Dec orario = pds::dec(anagrafica, di::DIP_ORE_TEMPO_PIENO);
    const Dec dodici = Dec::daIntero(12);
    // With 173 full-time hours, 6 monthly units become 6 x 173 / 12 = 86.5 hours; an hourly item
    // goes the other way, 86.5 x 12 / 173 = 6.
    if (unitaVoce == 'M')
        return treDecimali(
            Dec::dividi(q * (unitaTredicesima == 'H' ? orario : giornaliero), dodici));
    const Dec divisore = unitaVoce == 'H' ? orario : giornaliero;
    // A master without this divisor leaves the quantity unconverted instead of dividing by zero.
    if (divisore.zero()) return q;
    return treDecimali(Dec::dividi(q * dodici, divisore));
}

}  // namespace

// The filter is called without a null test, so it must always be given; the two result pointers
// may be null.
void fnTotaleCausaliAltraBusta(const CalcoloBustaContext* ctx, int ditta, const char* anagrafica,
                               const char* busta, char* importo, char* quantita,
                               FiltroCausale filtro) {
    Dec totale, ore;
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (ctx != nullptr) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            if (fnCausaleEsiste(codiceRiga(ctx, n), definizione.data()) != 1 ||
                filtro(definizione.data()) == 0)
                continue;
            const char* r = riga(ctx, n);
            // A row of -50 adds 50 to the amount, while its quantity is added with its sign.
            totale += assoluto(pds::dec(r, rcb::RCB_IMPORTO));
            ore += pds::dec(r, rcb::RCB_ORE);
        }
    } else if (busta != nullptr) {
        std::vector<char> altri(DIMENSIONE_RECORD, '\0');
        char unita = ' ';
        if (labor::files::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta, altri.data(), 1, ditta,
                                                                    0) == 0)
            unita = pds::lettera(altri.data(), pds::abuste::AB_TIPO_TREDICESIMA);
        // The payslip's own unit comes first, and the master's is read only when that one is blank
        // or zero.
        if ((unita == ' ' || unita == '\0') && anagrafica != nullptr)
            unita = pds::lettera(anagrafica, di::DIP_TIPO_TREDICESIMA);
        // inUnita knows only the blank as an unknown unit, so a zero byte from an unfilled field
        // has to become one.
        if (unita == '\0') unita = ' ';
        std::vector<char> causali(2 * DIMENSIONE_RECORD + 52, '\0');
        if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1, ditta,
                                                                 0) == 0) {
            for (int i = 0; i < CAUSALI_REGISTRATE; ++i) {
                const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
                if (codice == 0) break;
                if (fnCausaleEsiste(codice, definizione.data()) != 1 ||
                    filtro(definizione.data()) == 0)
                    continue;
                totale += assoluto(pds::dec(causali.data(), cb::CB_IMPORTO, i));
                ore += inUnita(assoluto(pds::dec(causali.data(), cb::CB_QUANTITA, i)),
                               pds::lettera(definizione.data(), pds::causa::CA_UNITA), unita,
                               anagrafica);
            }
        }
    }
    if (importo != nullptr) totale.salva(importo, 7);
    if (quantita != nullptr) ore.salva(quantita, 7);
}

}  // namespace kal::payslip
