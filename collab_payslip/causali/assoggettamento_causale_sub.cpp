#include "collab_payslip/causali/assoggettamento_causale_sub.hpp"

#include <string>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;

constexpr int SEZIONE_FISCALE = 0, SEZIONE_PREVIDENZIALE = 1;

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

void aggiungi(char* r, const pds::Campo& c, Dec v) {
    pds::setDec(r, c, pds::dec(r, c) + v);
}

Dec perc(Dec base, Dec aliquota) { return fnPercentualeSub(base, aliquota); }

Dec arrotondato(Dec v) { return fnArrotondatoSub(v, 0); }

std::string descrizione(const char* riga) {
    std::string d(pds::testo(riga, rcb::RCB_DESCRIZIONE));
    const std::size_t fine = d.find_last_not_of(std::string_view(" \0", 2));
    return fine == std::string::npos ? std::string() : d.substr(0, fine + 1);
}

std::string quotaImponibile(const char* riga) {
    return fmt::format("Quota {} imponibile", descrizione(riga));
}

bool contributiva(const char* riga) {
    return assoggettamentoPrevidenziale(riga) != '0';
}

// The taxable income grows by the amount (logged under the fiscal section), with the No Tax
// base, and, for an item without contributions, the income without contributions.
void imponibileFiscale(CalcoloBustaSubContext* ctx, const char* riga, const char* marcatore,
                       Dec importo, const std::string& testo) {
    sbSommaLog(ctx, SEZIONE_FISCALE, marcatore, ctx->busta, sb::SB_IMPONIBILE_FISCALE, importo,
               testo);
    ctx->imponibileFiscaleNoTax += importo;
    if (!contributiva(riga)) aggiungi(ctx->busta, sb::SB_IMPONIBILE_SENZA_CONTRIBUTI, importo);
}

// The contribution taxable the items bring grows by the amount (logged, contribution section).
void imponibilePrevidenziale(CalcoloBustaSubContext* ctx, const char* marcatore, Dec importo,
                             const std::string& testo) {
    sbSommaLog(ctx, SEZIONE_PREVIDENZIALE, marcatore, ctx->busta, sb::SB_IMPONIBILE_ARROTONDATO,
               importo, testo);
    ctx->totaleCausaliImponibilePrev += importo;
}

// The limit of the item: monthly ('M' unit) as it stands, else per unit times the quantity.
Dec limiteRiga(const char* riga, const pds::Campo& limite) {
    const Dec l = val(riga, limite);
    return pds::lettera(riga, rcb::RCB_UNITA) == 'M' ? l : l * val(riga, rcb::RCB_ORE);
}

// Exempt or taxable within a limit ('9' fiscal, '7' contribution).
void regolaLimite(CalcoloBustaSubContext* ctx, const char* riga, bool fiscale) {
    char* b = ctx->busta;
    const Dec a = importoRiga(riga);
    const Dec l =
        limiteRiga(riga, fiscale ? rcb::RCB_LIMITE_FISCALE_9 : rcb::RCB_LIMITE_PREVIDENZIALE_8);
    const pds::Campo& esente =
        fiscale ? sb::SB_ESENTE_LIMITE_FISCALE : sb::SB_ESENTE_LIMITE_PREVIDENZIALE;
    const char regime = pds::lettera(
        riga, fiscale ? rcb::RCB_TIPO_LIMITE_FISCALE : rcb::RCB_TIPO_LIMITE_PREVIDENZIALE);
    const bool mensile = pds::lettera(riga, rcb::RCB_UNITA) == 'M';
    auto imponibile = [&](const char* marcatore, Dec x, const std::string& testo) {
        if (fiscale) {
            imponibileFiscale(ctx, riga, marcatore, x, testo);
            return;
        }
        imponibilePrevidenziale(ctx, marcatore, x, testo);
    };
    if (regime == 'E') {
        Dec x;
        if (mensile ? (a - l).segno() > 0 : a >= l) {
            aggiungi(b, esente, l);
            x = a - l;
        }
        if (x.zero()) return;
        imponibile("@", x, descrizione(riga));
        // The taxable part of a contribution item goes to the base its definition names: 'C'
        // the first of the items' bases, 'A' the second.
        const char carico = fiscale ? ' ' : pds::lettera(riga, rcb::RCB_PARTE_RIPARTO);
        if (carico == 'A' || carico == 'C') {
            const int k = carico == 'A' ? 1 : 0;
            pds::setDec(b, sb::SB_BASE_CAUSALI, pds::dec(b, sb::SB_BASE_CAUSALI, k) + x, k);
        }
    } else if (regime == 'L') {
        const char* campo = fiscale ? "fiscale '9'" : "previdenziale '7'";
        const std::string testo = mensile ? fmt::format("Limite per assoggettamento {} causale {}",
                                                        campo, descrizione(riga))
                                          : fmt::format("Limite per assoggettamento {}", campo);
        imponibile(mensile ? "" : "@", l, testo);
        aggiungi(b, esente, a - l);
    }
}

}  // namespace

void sbAssoggettamentoFiscaleCausaleSub(CalcoloBustaSubContext* ctx, int n) {
    const char* riga = ctx->righe[n];
    char* b = ctx->busta;
    const Dec a = importoRiga(riga);
    const bool noTax = personalizzazioneInizia(riga, "NOTAX") || personalizzazioneE(riga, "FNOTAX");
    switch (assoggettamentoFiscale(riga)) {
        case '1':
            if (!contributiva(riga) && !noTax) aggiungi(b, sb::SB_IMPONIBILE_SENZA_CONTRIBUTI, a);
            if (!personalizzazioneInizia(riga, "PREAV") && !personalizzazioneE(riga, "PREESO") &&
                !personalizzazioneE(riga, "RITTFR") && !noTax) {
                sbSommaLog(ctx, SEZIONE_FISCALE, "", b, sb::SB_IMPONIBILE_FISCALE, a,
                           descrizione(riga));
                ctx->imponibileFiscaleNoTax += a;
            }
            break;
        case '2':
            aggiungi(b, sb::SB_REDDITO_TASSAZIONE_SEPARATA, a);
            if (!contributiva(riga)) {
                ctx->tassSeparataSenzaContributi += a;
            } else {
                ctx->flagTassazioneSeparataPrev = ctx->flagAltriContributi = 'S';
                if (assoggettamentoPrevidenziale(riga) == '5') ctx->tassSeparataPrev5 += a;
            }
            break;
        case '3': {
            const Dec l = limiteRiga(riga, rcb::RCB_LIMITE_FISCALE);
            aggiungi(b, sb::SB_ESENTE_PER_UNITA, a);
            if (a <= l) {
                aggiungi(b, sb::SB_REDDITO_ESENTE, a);
            } else {
                aggiungi(b, sb::SB_REDDITO_ESENTE, l);
                imponibileFiscale(ctx, riga, "", a - l, quotaImponibile(riga));
            }
            break;
        }
        case '4':
            if (!contributiva(riga)) aggiungi(b, sb::SB_IMPONIBILE_SENZA_CONTRIBUTI, a);
            break;
        case '5': {
            const Dec p = val(riga, rcb::RCB_PERCENTUALE_FISCALE);
            if (p.zero()) break;
            const Dec e = perc(a, p);
            aggiungi(b, sb::SB_REDDITO_ESENTE, e);
            const Dec t = a - arrotondato(e);
            imponibileFiscale(ctx, riga, "@", t, descrizione(riga));
            break;
        }
        case '6': {
            const Dec p = val(riga, rcb::RCB_PERCENTUALE_FISCALE);
            if (p.zero()) {
                aggiungi(b, sb::SB_IMPONIBILE_ASSOGG6, a);
            } else if (assoggettamentoPrevidenziale(riga) == '1') {
                const Dec t = a - perc(a, val(b, sb::SB_ALIQUOTA_COLLABORATORE));
                aggiungi(b, sb::SB_IMPONIBILE_ASSOGG6, t);
                aggiungi(b, sb::SB_IMPOSTA_ALIQUOTA_PROPRIA, perc(t, p));
            } else {
                aggiungi(b, sb::SB_IMPONIBILE_ASSOGG6, a);
                aggiungi(b, sb::SB_IMPOSTA_ALIQUOTA_PROPRIA,
                         perc(val(b, sb::SB_IMPONIBILE_ASSOGG6), p));
            }
            break;
        }
        case '7':
            aggiungi(b, sb::SB_REDDITO_ESENTE, a);
            break;
        case '8':
            ctx->totaleAssoggettamentoFiscale8 += a;
            break;
        case '9':
            regolaLimite(ctx, riga, true);
            break;
        default:
            break;
    }
}

void sbAssoggettamentoPrevidenzialeCausaleSub(CalcoloBustaSubContext* ctx, int n) {
    const char* riga = ctx->righe[n];
    char* b = ctx->busta;
    const Dec a = importoRiga(riga);
    const Dec aliquota = val(b, sb::SB_ALIQUOTA_COLLABORATORE);
    switch (assoggettamentoPrevidenziale(riga)) {
        case '1':
            imponibilePrevidenziale(ctx, "", a, descrizione(riga));
            break;
        case '2': {
            // Half the item is taxable, up to the limit per unit; beyond it the whole.
            const Dec l = limiteRiga(riga, rcb::RCB_LIMITE_PREVIDENZIALE);
            const Dec x = a - l;
            const Dec h = arrotondato(Dec::dividi(a, Dec::daIntero(2)));
            const Dec c = perc(h, aliquota);
            ctx->contributiQuoteCausali += c;
            aggiungi(b, sb::SB_CONTRIBUTI_QUOTE_CAUSALI, c);
            imponibilePrevidenziale(ctx, "@", h, descrizione(riga));
            aggiungi(b, sb::SB_IMPORTO_AGGIUNTO_IMPONIBILE, h);
            if (x.segno() > 0) {
                ctx->eccedenzaLimitePrevCausali += x;
                const Dec c2 = perc(x, aliquota);
                aggiungi(b, sb::SB_CONTRIBUTI_QUOTE_CAUSALI, c2);
                pds::setDec(b, sb::SB_NETTO_QUOTE_CAUSALI, x - ctx->contributiQuoteCausali - c2);
            }
            break;
        }
        case '3': {
            const Dec l = limiteRiga(riga, rcb::RCB_LIMITE_PREVIDENZIALE);
            if (a <= l) break;
            const Dec x = a - l;
            imponibilePrevidenziale(ctx, "", x, quotaImponibile(riga));
            ctx->eccedenzaLimitePrevCausali += x;
            const Dec c = perc(x, aliquota);
            aggiungi(b, sb::SB_CONTRIBUTI_QUOTE_CAUSALI, c);
            ctx->contributiQuoteCausali += c;
            pds::setDec(b, sb::SB_NETTO_QUOTE_CAUSALI, a - c - l);
            aggiungi(b, sb::SB_IMPORTO_AGGIUNTO_IMPONIBILE, x);
            pds::setDec(b, sb::SB_LIMITE_QUOTE_CAUSALI, l);
            break;
        }
        case '4': {
            const Dec p = val(riga, rcb::RCB_PERCENTUALE_DETRATTA);
            if (p.zero()) break;
            const Dec e = perc(a, p);
            aggiungi(b, sb::SB_ESENTE_PERCENTUALE_PREVIDENZIALE, e);
            imponibilePrevidenziale(ctx, "", a - e, quotaImponibile(riga));
            break;
        }
        case '5': {
            aggiungi(b, sb::SB_IMPONIBILE_PREV_ASSOGG5, a);
            const Dec p = val(riga, rcb::RCB_PERCENTUALE_DETRATTA);
            if (p.zero()) break;
            pds::setDec(b, sb::SB_CONTRIBUTO_AGGIUNTO_FASCIA,
                        val(b, sb::SB_CONTRIBUTO_AGGIUNTO_FASCIA) +
                            perc(val(b, sb::SB_IMPONIBILE_PREV_ASSOGG5), p));
            if (assoggettamentoFiscale(riga) == '2') ctx->quotaPrev5TassSeparata += perc(a, p);
            break;
        }
        case '6':
            ctx->totaleAssoggettamentoPrev6 += a;
            break;
        case '7':
            regolaLimite(ctx, riga, false);
            break;
        default:
            break;
    }
}

}  // namespace kal::collab
