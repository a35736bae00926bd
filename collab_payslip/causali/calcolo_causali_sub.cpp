#include "collab_payslip/causali/calcolo_causali_sub.hpp"

#include <algorithm>
#include <string>

#include "collab_payslip/causali/assoggettamento_causale_sub.hpp"
#include "collab_payslip/causali/fringe_benefit_sub.hpp"
#include "collab_payslip/causali/formule_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;

constexpr int SEZIONE_LORDO = 3;

// The payslip's totals the pay items bring, cleared before a full valuation.
const pds::Campo* const totaliCausali[] = {&sb::SB_REDDITO_ESENTE,
                                           &sb::SB_IMPONIBILE_SENZA_CONTRIBUTI,
                                           &sb::SB_REDDITO_MEDIO_TASSAZIONE_SEPARATA,
                                           &sb::SB_REDDITO_TASSAZIONE_SEPARATA,
                                           &sb::SB_CONTRIBUTI_TASSAZIONE_SEPARATA,
                                           &sb::SB_RIDUZIONE,
                                           &sb::SB_RIDUZIONE_DA_TABELLA,
                                           &sb::SB_IMPORTO_AGGIUNTO_IMPONIBILE,
                                           &sb::SB_CONTRIBUTI_QUOTE_CAUSALI,
                                           &sb::SB_NETTO_QUOTE_CAUSALI,
                                           &sb::SB_ESENTE_PER_UNITA,
                                           &sb::SB_CONTRIBUTO_AGGIUNTO_FASCIA,
                                           &sb::SB_IMPONIBILE_PREV_ASSOGG5,
                                           &sb::SB_IMPONIBILE_ASSOGG6,
                                           &sb::SB_IMPOSTA_ALIQUOTA_PROPRIA,
                                           &sb::SB_ESENTE_LIMITE_PREVIDENZIALE,
                                           &sb::SB_ESENTE_PERCENTUALE_PREVIDENZIALE,
                                           &sb::SB_ESENTE_LIMITE_FISCALE,
                                           &sb::SB_RECUPERATO,
                                           &sb::SB_DA_RIPORTARE,
                                           &sb::SB_TOTALE_INDENNITA_FINE_MANDATO};

// The items whose amount stays when they are only shown ('2').
constexpr std::string_view conservati[] = {"DIFCOD", "BONBEN", "BENWEL", "FRIBEN"};

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

Dec perc(Dec base, Dec aliquota) { return fnPercentualeSub(base, aliquota); }

Dec arrotondato(Dec v) { return fnArrotondatoSub(v, 0); }

bool fermato(const CalcoloBustaSubContext* ctx) {
    return ctx->motivoRifiuto[0] != '\0';
}

std::string descrizione(const char* riga) {
    std::string d(pds::testo(riga, rcb::RCB_DESCRIZIONE));
    const std::size_t fine = d.find_last_not_of(std::string_view(" \0", 2));
    return fine == std::string::npos ? std::string() : d.substr(0, fine + 1);
}

// A No Tax item whose amount the payslip keeps as entered ('M': typed by hand, or confirmed in
// the host's No Tax window): the amount is the item's, so it stays like the items above.
bool noTaxManuale(const char* busta, const char* r) {
    return (personalizzazioneInizia(r, "NOTAX") &&
            pds::lettera(busta, sb::SB_MARCA_NO_TAX_AREA) == 'M') ||
           (personalizzazioneE(r, "FNOTAX") &&
            pds::lettera(busta, sb::SB_MARCA_NO_TAX_FAMILY) == 'M');
}

bool valorizzabile(const char* r) {
    return pds::lettera(r, rcb::RCB_TIPO_VALORIZZAZIONE) == '0' &&
           pds::lettera(r, rcb::RCB_TIPO) == 'C';
}

bool fissato(const char* r) {
    return *pds::posto(r, rcb::RCB_BLOCCATA) == 1;
}

bool oreOGiorni(const char* r) {
    const char u = pds::lettera(r, rcb::RCB_UNITA);
    return u == 'H' || u == 'G';
}

// The valued percentage V applied to a row.
void applicaPercentuale(char* r, Dec v) {
    const Dec unitario = val(r, rcb::RCB_IMPORTO_UNITARIO), quantita = val(r, rcb::RCB_ORE);
    if (pds::lettera(r, rcb::RCB_MAGGIORAZIONE) != 'S') {
        pds::setDec(r, rcb::RCB_IMPORTO, v);
    } else if (fissato(r)) {
        pds::setDec(r, rcb::RCB_IMPORTO, quantita.zero() ? unitario : unitario * quantita);
    } else {
        pds::setDec(r, rcb::RCB_IMPORTO, v + (oreOGiorni(r) ? unitario * quantita : unitario));
        const Dec p = val(r, rcb::RCB_PERCENTUALE);
        if (oreOGiorni(r) && !p.zero())
            pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitario + perc(unitario, p));
    }
}

// The amount of a row of the first pass, before its sign and rounding.
void importoPrimoPassaggio(CalcoloBustaSubContext* ctx, char* r) {
    const Dec unitario = val(r, rcb::RCB_IMPORTO_UNITARIO), quantita = val(r, rcb::RCB_ORE);
    const Dec p = val(r, rcb::RCB_PERCENTUALE);
    const bool ricalcolabile = pds::lettera(ctx->busta, sb::SB_RICALCOLABILE) == 'S';
    if (personalizzazioneInizia(r, "RECOM") || (quantita.zero() && p.zero())) {
        pds::setDec(r, rcb::RCB_IMPORTO, unitario);
        return;
    }
    // An item with no unit amount of its own: the engine has no unit value of work to give it.
    if (unitario.zero() || (!fissato(r) && oreOGiorni(r))) {
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
        if (ricalcolabile) pds::setDec(r, rcb::RCB_IMPORTO, Dec{});
        return;
    }
    if (p.zero()) {
        pds::setDec(r, rcb::RCB_IMPORTO, unitario * quantita);
    } else if (fissato(r) && pds::lettera(r, rcb::RCB_MAGGIORAZIONE) != 'S') {
        pds::setDec(r, rcb::RCB_IMPORTO,
                    quantita.zero() ? Dec::dividi(unitario, Dec::daIntero(100)) * p
                                    : Dec::dividi(unitario * quantita, Dec::daIntero(100)) * p);
    } else if (fissato(r)) {
        if (!unitario.zero() && val(r, rcb::RCB_IMPORTO).zero())
            pds::setDec(r, rcb::RCB_IMPORTO, unitario);
    } else {
        applicaPercentuale(
            r, quantita.zero() ? Dec::dividi(unitario, Dec::daIntero(100)) * p : perc(unitario, p));
    }
}

void segnoEArrotondamento(char* r) {
    Dec importo = val(r, rcb::RCB_IMPORTO);
    if (pds::lettera(r, rcb::RCB_SEGNO) == '-') importo = -importo;
    pds::setDec(r, rcb::RCB_IMPORTO, arrotondato(importo));
}

// The gross total and the subjection of row n.
void lordoEAssoggettamento(CalcoloBustaSubContext* ctx, int n, char* altriDati) {
    char* r = ctx->righe[n];
    const char concorso = pds::lettera(r, rcb::RCB_CATEGORIA);
    if (concorso == '0')
        sbSommaLog(ctx, SEZIONE_LORDO, "", ctx->busta, sb::SB_TOTALE_LORDO, importoRiga(r),
                   descrizione(r));
    if (concorso == '2') {
        bool conserva = noTaxManuale(ctx->busta, r);
        for (std::string_view c : conservati)
            conserva = conserva || personalizzazioneE(r, c);
        if (!conserva) {
            pds::setDec(r, rcb::RCB_IMPORTO, Dec{});
            pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
        }
    }
    sbAssoggettamentoFiscaleCausaleSub(ctx, n);
    sbAssoggettamentoPrevidenzialeCausaleSub(ctx, n);
    sbArrotondaTotaliBustaSub(ctx);
    sbArrotondaRecordBustaSub(ctx, ctx->busta);
    sbArrotondaRecordBustaSub(ctx, ctx->datiConguaglio);
    (void)altriDati;
}

// The completion of a valued row.
void completaRiga(CalcoloBustaSubContext* ctx, int n, char* altriDati) {
    char* r = ctx->righe[n];
    char* b = ctx->busta;
    if (personalizzazioneE(r, "RITTFR") && assoggettamentoFiscale(r) == '6' &&
        pds::lettera(b, sb::SB_TIPO_COLLABORATORE) != '5') {
        fnMessaggioSub(5, 21, 0, 12,
                       "Per il calcolo delle ritenute della causale, sar\xe0 utilizzata la "
                       "percentuale presente sulla causale stessa.");
        pds::setDec(b, sb::SB_ALIQUOTA_RITENUTA_CAUSALE, val(r, rcb::RCB_PERCENTUALE_FISCALE));
    }
    lordoEAssoggettamento(ctx, n, altriDati);
    if (personalizzazioneInizia(r, "RECOM")) ctx->importoRecuperoBusta = importoRiga(r);
    if (personalizzazioneE(r, "FNETTO")) {
        pds::setDec(b, sb::SB_RECUPERATO, -importoRiga(r));
        ctx->statoA = 1;
    }
    sbResiduoCredito730Sub(ctx, r);
    if (personalizzazioneInizia(r, "TERZI") && assoggettamentoFiscale(r) != '0') {
        pds::setDec(b, sb::SB_RIDUZIONE, val(b, sb::SB_RIDUZIONE) + importoRiga(r));
        if (assoggettamentoPrevidenziale(r) != '0') ctx->flagAltriContributi = 'S';
    }
}

// The adjustment rows of the benefits' limit, which the limit's steps add and remove: they are
// the only rows those steps move.
bool rigaConguaglioBenefit(const char* r) {
    return personalizzazioneE(r, "FRBECO") || personalizzazioneE(r, "FRBEAZ");
}

// The benefits' limit at row n. Its steps may remove or add adjustment rows, the other rows
// keeping their order: the row's index afterwards, or -1 when the row itself went.
int limiteBenefitDopoRiga(CalcoloBustaSubContext* ctx, int n) {
    const char* r = ctx->righe[n];
    if (rigaConguaglioBenefit(r)) {
        const int codice = codiceRiga(ctx, n);
        const char segno = pds::lettera(r, rcb::RCB_SEGNO);
        sbLimiteFringeBenefitSub(ctx);
        for (int k = std::min(n, NUMERO_RIGHE - 1); k >= 0; --k)
            if (codiceRiga(ctx, k) == codice &&
                pds::lettera(ctx->righe[k], rcb::RCB_SEGNO) == segno)
                return k;
        return -1;
    }
    int altre = 0;
    for (int k = 0; k <= n; ++k)
        if (!rigaConguaglioBenefit(ctx->righe[k])) ++altre;
    sbLimiteFringeBenefitSub(ctx);
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k)
        if (!rigaConguaglioBenefit(ctx->righe[k]) && --altre == 0) return k;
    return n;
}

bool daValorizzare(const char* r) {
    return !personalizzazioneE(r, "ESENSP") && !personalizzazioneE(r, "ESECSP") &&
           valorizzabile(r) && pds::lettera(r, rcb::RCB_TIPO_CALCOLO) != 'P';
}

void valorizza(CalcoloBustaSubContext* ctx, char* r) {
    importoPrimoPassaggio(ctx, r);
    segnoEArrotondamento(r);
}

// Every row is valued before the benefits' limit is looked at, so that the limit sees the
// payslip's final amounts from the first row on: a benefit row completed as exempt is never
// found taxable by a later row's amount. The adjustment rows, which the limit itself sets, are
// valued at their turn.
void primoPassaggio(CalcoloBustaSubContext* ctx, char* altriDati) {
    const LettureBenefitInUsoSub letture(ctx);
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        char* r = ctx->righe[n];
        if (!daValorizzare(r)) continue;
        if (!rigaConguaglioBenefit(r)) valorizza(ctx, r);
    }
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        char* r = ctx->righe[n];
        if (!daValorizzare(r)) continue;
        if (rigaConguaglioBenefit(r)) valorizza(ctx, r);
        const int m = limiteBenefitDopoRiga(ctx, n);
        if (m < 0) {
            --n;
            continue;
        }
        n = m;
        completaRiga(ctx, n, altriDati);
        if (fermato(ctx)) return;
    }
}

// The formula rows: each row's unit amount from its formula, its amount from that, and (status
// 0) its completion.
void secondoPassaggio(CalcoloBustaSubContext* ctx, char* altriDati, int stato) {
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        char* r = ctx->righe[n];
        if (!valorizzabile(r) || pds::lettera(r, rcb::RCB_TIPO_CALCOLO) != 'P') continue;
        ctx->rigaCorrente = n;
        sbValorizzaFormulaRigaSub(ctx, n);
        sbImportoRigaFormulaSub(r);
        segnoEArrotondamento(r);
        if (stato != 0) continue;
        completaRiga(ctx, n, altriDati);
        if (fermato(ctx)) return;
    }
}

}  // namespace

void fnCalcolaCausaliBustaSub(CalcoloBustaSubContext* ctx, char* altriDati, int stato) {
    char* b = ctx->busta;
    if (stato != 0) {
        secondoPassaggio(ctx, altriDati, stato);
        return;
    }
    for (const pds::Campo* c : totaliCausali)
        pds::setDec(b, *c, Dec{});
    for (int k = 0; k < sb::SB_IMPORTI_600.ripetizioni; ++k)
        pds::setDec(b, sb::SB_IMPORTI_600, Dec{}, k);
    ctx->flagAltriContributi = ' ';
    ctx->totaleCausaliImponibilePrev = Dec{};
    primoPassaggio(ctx, altriDati);
    if (fermato(ctx)) return;
    secondoPassaggio(ctx, altriDati, stato);
    if (fermato(ctx)) return;
    if (val(b, sb::SB_TOTALE_LORDO).segno() < 0) {
        pds::setDec(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, Dec{});
        sbAzzeraLog(ctx, 1, "", b, sb::SB_IMPONIBILE_ARROTONDATO);
    }
}

}  // namespace kal::collab
