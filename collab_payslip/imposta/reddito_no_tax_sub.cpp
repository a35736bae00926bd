#include "collab_payslip/imposta/reddito_no_tax_sub.hpp"

#include <string_view>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "collab_payslip/imposta/reddito_previsto_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/rapporti_precedenti.hpp"

namespace kal::collab {

namespace {

using core::Dec;
namespace sb = pds::sub_buste;
namespace ns = pds::sub_numerica;

Dec assoluto(Dec d) {
    return d.segno() < 0 ? -d : d;
}

// What the year's earlier payslips add: the income of the other months with their No Tax items,
// and apart the No Tax items of the earlier payslips of the current payslip's month.
struct SommeRedditoNoTax {
    Dec altriMesi;
    Dec stessoMese;
};

// One earlier payslip of the year. A payslip already on the numeric sheet is in the sheet's
// figures; one of another month adds its fiscal taxable unless it is kept out of the projection
// (+108 'S'), and its No Tax items, taken off that taxable, come back with it. False when its
// items cannot be read.
bool fnImponibileBustaNoTaxSub(const char* letta, int mese, SommeRedditoNoTax& somme) {
    if (pds::lettera(letta, sb::SB_AGGIORNATA) == 'S') return true;
    const bool stessoMese = pds::intero(letta, sb::SB_MESE) == mese;
    if (!stessoMese && pds::lettera(letta, sb::SB_108) != 'S')
        somme.altriMesi += pds::dec(letta, sb::SB_IMPONIBILE_FISCALE);
    constexpr std::string_view voci[] = {"NOTAX", "FNOTAX"};
    return fnImportoCausaliBustaRegistrataSub(letta, voci, true,
                                              stessoMese ? somme.stessoMese : somme.altriMesi);
}

// The No Tax items of the payslip in work, made positive.
Dec righeNoTax(const CalcoloBustaSubContext* ctx) {
    Dec totale;
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k) {
        const char* riga = ctx->righe[k];
        if (personalizzazioneInizia(riga, "NOTAX") || personalizzazioneInizia(riga, "FNOTAX"))
            totale += assoluto(importoRiga(riga));
    }
    return totale;
}

}  // namespace

bool fnRedditoProiettatoNoTaxSub(CalcoloBustaSubContext* ctx, const char* busta, Dec& risultato,
                                 const char* numerica) {
    Dec r = pds::dec(numerica, ns::NS_IMPONIBILE_FISCALE) + pds::dec(numerica, ns::NS_NO_TAX_AREA) +
            pds::dec(numerica, ns::NS_NO_TAX_FAMILY);
    if (labor::svc5::StrutturaArchDipPrec p{}; fnSommaRapportiPrecedentiSub(ctx, numerica, p))
        r += Dec::carica(p.ImponibileFiscale, 7) + Dec::carica(p.RiduzioneImponibile, 7) +
             Dec::carica(p.DeduzioneNoTaxArea, 7) + Dec::carica(p.DeduzioneNoTaxFamily, 7);

    SommeRedditoNoTax somme;
    const int mese = pds::intero(busta, sb::SB_MESE);
    bool letti = true;
    const bool aperto = sbScorriBustePrecedentiSub(
        busta,
        [&somme, &letti, mese](const char* x) {
            letti = fnImponibileBustaNoTaxSub(x, mese, somme);
            return letti;
        },
        true);
    if (!aperto || !letti) {
        sbRifiutaCalcoloSub(ctx,
                            "Il reddito annuo per le deduzioni No Tax non puo' essere calcolato: "
                            "le buste dell'anno del collaboratore non si leggono");
        return false;
    }
    r += somme.altriMesi;
    // The payslip in work, unless it is only processed, not paid.
    if (pds::lettera(busta, sb::SB_STATO_PAGAMENTO) != 'E') {
        r += righeNoTax(ctx);
        if (pds::lettera(busta, sb::SB_108) != 'S') r += pds::dec(busta, sb::SB_IMPONIBILE_FISCALE);
        r += somme.stessoMese;
    }
    if (pds::intero(busta, sb::SB_NUMERO_CONTRATTO) != 0) fnCompensiContrattiFuturiSub(busta, r);
    risultato = r;
    return true;
}

}  // namespace kal::collab
