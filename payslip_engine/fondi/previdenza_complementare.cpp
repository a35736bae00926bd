/*
 * Adds up the supplementary pension items of a payslip into three totals, driven by the table
 * `VOCI`. The rows come either from the context or from the stored item record, and both ways end
 * in `Totali::aggiungi`, so an item is classified the same whichever source is read.
 */
#include "payslip_engine/fondi/previdenza_complementare.hpp"

#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
using core::Dec;

// Where each contribution item goes: the total always, the worker's part for the worker's items,
// COTFRM only into its own total. In the order the stored record is read.
struct Voce {
    const char* codice;
    bool totale;
    bool parziale;
};
constexpr Voce VOCI[] = {{"COCONA", true, false},  {"COVOLA", true, false}, {"COMIAN", true, false},
                         {"COTFRA", true, false},  {"COCOND", true, true},  {"COTFRD", true, true},
                         {"COTFRM", false, false}, {"VOLAZI", true, false}, {"COAGFO", true, false},
                         {"VOLDIP", true, true},   {"COCONT", true, false}};

// Amounts count without their sign, so an item held as a deduction adds to the totals instead of
// offsetting another.
Dec assoluto(Dec d) {
    return d < Dec{} ? -d : d;
}

struct Totali {
    Dec totale, parziale, cotfrm;
    // Rows of COCONA 20, COCOND -30 and COTFRM 100 give a total of 50, a worker's part of 30 and
    // 100 for COTFRM. The worker's part is contained in the total, not added to it.
    void aggiungi(const Voce& v, Dec importo) {
        if (v.totale) totale += importo;
        if (v.parziale) parziale += importo;
        if (!v.totale) cotfrm += importo;
    }
};

}  // namespace

int fnTotaliContributiPrevidenzaComplementare(CalcoloBustaContext* ctx, const char* busta,
                                              char* totale, char* parziale, char* totaleCotfrm,
                                              int origine) {
    Totali t;
    int esito = 0;
    if (origine == 0) {
        for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
            const char* r = ctx->righeCausali[i];
            // The first row without a code marks the end of the filled ones.
            if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
            const std::string_view p = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
            // The codes in `VOCI` are all different and the match is on the whole text, so a row
            // is counted once at most.
            for (const Voce& v : VOCI)
                if (p == v.codice) t.aggiungi(v, assoluto(pds::dec(r, rcb::RCB_IMPORTO)));
        }
    } else if (origine == 1) {
        std::vector<char> causali(static_cast<std::size_t>(pds::cbuste::tracciato.lunghezza), '\0');
        esito = labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0);
        if (esito == 0) {
            for (const Voce& v : VOCI) {
                // Cleared for each item so that the previous item's amount cannot carry over.
                char importo[7] = {};
                labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), importo, v.codice, 0);
                t.aggiungi(v, assoluto(Dec::carica(importo, 7)));
            }
            char x[7];
            t.totale.salva(x, 7);
            // Only the overall total is rounded; the other two keep their decimals, so a worker's
            // part may differ from the total by a fraction even when all items are the worker's.
            labor::svc4::fnArrotondLire_EuroW32(x, 1, valoriModulo().flagValuta != 0 ? 1 : 0);
            t.totale = Dec::carica(x, 7);
        }
    } else {
        esito = origine;
    }
    // Written on every path: after a failed read or an unknown `origine` the caller finds three
    // zeros.
    t.totale.salva(totale, 7);
    t.parziale.salva(parziale, 7);
    t.cotfrm.salva(totaleCotfrm, 7);
    return esito;
}

}  // namespace kal::payslip
