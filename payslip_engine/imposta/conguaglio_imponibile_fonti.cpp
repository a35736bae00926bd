#include "payslip_engine/imposta/conguaglio_imponibile_fonti.hpp"

#include <string>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/contributi_assistenza_fonte.hpp"
#include "payslip_engine/fondi/esenti_secondo_fondo.hpp"
#include "payslip_engine/fondi/fondi_pensione_anno.hpp"
#include "payslip_engine/fondi/previdenza_complementare.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_totali.hpp"
#include "payslip_engine/imposta/descrizione_incentivo.hpp"
#include "payslip_engine/imposta/imposta_lorda.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
using core::Dec;

// The days of a year the adjustment counts at most.
constexpr int GIORNI_ANNO_MASSIMI = 365;

struct Fonti {
    CalcoloBustaContext* ctx;
    TotaliImponibileConguaglio& t;
    char* r;  // the new-adjustment record
    char* altriDati;
    char* sbuste;
    char* destinazione;
    const char* numerica;
    char* busta;
    int mese;
    char genere;
    char opzione;       // payslip 107
    char opzioneDitta;  // company 388
    bool cessazione;
};

void piu(Fonti& f, char colonna, const pds::Campo& campo, Dec importo, const char* descrizione) {
    sbPassoConguaglio(f.ctx, colonna, f.r, campo, importo, descrizione);
}
void meno(Fonti& f, char colonna, const pds::Campo& campo, Dec importo, const char* descrizione) {
    sbPassoConguaglio(f.ctx, colonna, f.r, campo, importo, descrizione, true);
}
void aggiungi(char* record, const pds::Campo& campo, Dec importo) {
    pds::setDec(record, campo, pds::dec(record, campo) + importo);
}

bool aggiuntivaConConguaglio(const Fonti& f, char sottogenere) {
    return f.genere == 'A' && pds::lettera(f.busta, bu::BU_BASE_N) == sottogenere &&
           pds::lettera(f.busta, bu::BU_CONGUAGLIO_FISCALE) == 'C';
}

int assistenza(Fonti& f, const char* record, std::initializer_list<int> fonti, int anno,
               char* verso) {
    for (int fonte : fonti)
        if (sbContributiAssistenzaFonte(f.ctx, record, fonte, anno, 1, verso) != 0) return 1;
    return 0;
}

// The double-payslip items and the current payslip's pension-fund contributions, with the days
// of the year.
int sbFontiComuni(Fonti& f, const ProgressiviConguaglio& p) {
    const int anno = pds::intero(f.busta, bu::BU_ANNO);
    const bool opzioneBase = f.opzioneDitta == 'N' || (f.opzioneDitta == 'S' && f.opzione == '3');
    const bool doppia =
        (f.genere == 'B' && opzioneBase) || f.cessazione || aggiuntivaConConguaglio(f, 'T');
    if (doppia && !(f.t.annoPrecedente && !f.cessazione) && f.t.doppieVoci == 1) {
        if (assistenza(f, nullptr, {6}, anno, f.destinazione) != 0) return 1;
        piu(f, 'Z', ab::AB_NC_CONTRIBUTI_ASSISTENZA, f.t.assistenzaDoppia,
            "Importo causali CONASS e CASSCE doppia busta");
        piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, f.t.assistenzaDoppia,
            "Importo causali CONASS e CASSCE doppia busta");
    }
    const bool dicembre = f.genere == 'B' && f.mese == 12;
    const bool fondiCorrente = dicembre || (f.cessazione && f.ctx->tipoConguaglio == 0) ||
                               aggiuntivaConConguaglio(f, 'T') ||
                               (f.genere == 'B' && f.mese == 11 &&
                                pds::intero(f.ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) == 11) ||
                               (aggiuntivaConConguaglio(f, 'N') && f.ctx->tipoConguaglio != 5);
    if (fondiCorrente) {
        const Dec quote = pds::dec(f.busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE) +
                          pds::dec(f.busta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR);
        // The membership months of a fund with a fixed quota proportion these contributions.
        if ((dicembre || f.cessazione) && f.t.fondoPresente)
            return fnPassoConguaglioMancante("fnMesiIscrizioneFondoAnno");
        if (!quote.zero() || f.t.fondoPresente) {
            pds::setDec(f.busta, bu::BU_IMPONIBILE_IRPEF,
                        pds::dec(f.busta, bu::BU_IMPONIBILE_IRPEF) - quote);
            char* copia = f.ctx->imposta.imponibileIRPEFCalcolo;
            (Dec::carica(copia, 7) - quote).salva(copia, 7);
            if (fnContributiFondoPensioneAnno(f.ctx, f.altriDati) != 0) return 1;
            sbCalcolaImpostaLordaBusta(f.ctx, nullptr, f.altriDati);
        }
    }
    if (!f.cessazione && f.ctx->tipoConguaglio != 5) {
        const bool opzioneGiorni = opzioneBase || (f.opzioneDitta == 'S' && f.opzione == '1' &&
                                                   aggiuntivaConConguaglio(f, 'T'));
        if (!opzioneGiorni || f.genere == 'A' || f.opzione == '1' || f.opzione == '2' ||
            f.t.annoPrecedente)
            f.t.giorni += p.giorniAnno;
        else
            f.t.giorni += pds::intero(f.busta, bu::BU_GIORNI_DETRAZIONE) + p.giorniAnno;
    }
    return 0;
}

// The pension-fund block of the month's payslips not yet on the numeric sheet.
int sbFondoBusteMese(Fonti& f, Dec& s, const ProgressiviConguaglio& p) {
    s = fnPassoSubtotale(f.ctx, 'Q', s, p.esenteFondo, "Fondo pensioni importi esenti numerica");
    if (!f.t.fondoPresente) return 0;
    if (f.t.fondoRipartito) {
        if (s.segno() > 0) {
            s = fnPassoSubtotale(f.ctx, 'Q', s, f.t.fondoAzienda,
                                 "Fondo pensioni - Contributi azienda buste non aggiornate");
            s = fnPassoSubtotale(f.ctx, 'Q', s, f.t.fondoDipendente,
                                 "Fondo pensioni - Contributi dipendente buste non aggiornate");
        }
        s = fnPassoSubtotale(
            f.ctx, 'Q', s, f.t.esentiFondo,
            "Fondo pensioni - Totale causali c/azienda e c/dipendente esenti buste non aggiornate");
        piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, f.t.fondoAzienda,
            "Contributi azienda buste non aggiornate");
        piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, f.t.fondoDipendente,
            "Contributi dipendente buste non aggiornate");
        piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, f.t.esentiFondo,
            "Totale causali c/azienda e c/dipendente esenti buste non aggiornate");
    } else {
        if (f.t.fondoDipendente.segno() > 0)
            s = fnPassoSubtotale(f.ctx, 'Q', s, f.t.fondoDipendente,
                                 "Fondo pensioni - Contributi dipendente buste non aggiornate");
        s = fnPassoSubtotale(f.ctx, 'Q', s, f.t.esentiFondoDipendente,
                             "Fondo pensioni - Totale causali c/dipendente esenti buste non "
                             "aggiornate");
        piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, f.t.fondoDipendente,
            "Contributi dipendente buste non aggiornate");
        piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, f.t.esentiFondoDipendente,
            "Totale causali c/dipendente esenti buste non aggiornate");
    }
    meno(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, f.t.contributiAssoggettati,
         "Totale contributi assoggettati");
    s = fnPassoSubtotale(
        f.ctx, 'Q', s, f.t.esentiSecondoFondo,
        "Fondo pensioni - Totale causali esenti buste non aggiornate (2\xb0 F.P.)");
    piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, f.t.esentiSecondoFondo,
        "Totale causali esenti buste non aggiornate (2\xb0 F.P.)");
    piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, p.esenteFondo, "Importo esente numerica");
    piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, pds::dec(f.numerica, nu::NU_CONTRIBUTI_NON_DEDUCIBILI),
        "Contributi non deducibili numerica");
    return 0;
}

// The current payslip's incentive reduction; an employee without an incentive has none.
int sbRiduzioneBustaCorrente(Fonti& f) {
    if (pds::lettera(f.busta, bu::BU_NON_PAGATA) == 'S') return 0;
    const char incentivo =
        pds::lettera(f.ctx->datiSupplementariDipendente, da::DA_INCENTIVO_CODICE);
    if (incentivo == ' ' || incentivo == '\0') return 0;
    return fnPassoConguaglioMancante("sbQuoteMensiliLog");
}

// The current payslip's taxable income, pension-fund contributions and assistance contributions.
int sbFontiBustaCorrente(Fonti& f) {
    const Dec imponibile = pds::dec(f.busta, bu::BU_IMPONIBILE_IRPEF);
    piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, imponibile, "Imponibile fiscale busta corrente");
    aggiungi(f.sbuste, sb::SB_IMPONIBILE_FISCALE_ANNO, imponibile);
    if (sbRiduzioneBustaCorrente(f) != 0) return 1;
    if (f.t.fondoPresente) {
        const Dec c = pds::dec(f.busta, bu::BU_FONDO) + pds::dec(f.busta, bu::BU_FONDO_2);
        const Dec e = pds::dec(f.busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE) +
                      pds::dec(f.busta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR) +
                      pds::dec(f.busta, bu::BU_FONDO_DIPENDENTE);
        char tutte[7] = {};
        char dipendente[7] = {};
        char cotfrm[7] = {};
        fnTotaliContributiPrevidenzaComplementare(f.ctx, f.busta, tutte, dipendente, cotfrm, 0);
        if (f.t.fondoRipartito) {
            piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, c, "Fondo pensioni - Contributi azienda");
            piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, e,
                "Fondo pensioni - Contributi dipendente");
            piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, Dec::carica(tutte, 7),
                "Fondo pensioni - Totale causali esenti");
            piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, c, "Contributi azienda");
            piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, e, "Contributi dipendente");
            piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, Dec::carica(tutte, 7),
                "Totale causali esenti");
        } else {
            piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, e,
                "Fondo pensioni - Contributi dipendente");
            piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, Dec::carica(dipendente, 7),
                "Fondo pensioni - Totale causali c/dipendente esenti");
            piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, e, "Contributi dipendente");
            piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, Dec::carica(dipendente, 7),
                "Totale causali c/dipendente esenti");
        }
        f.t.baseFondo += Dec::carica(cotfrm, 7);
        meno(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO,
             pds::dec(f.altriDati, ab::AB_CONTRIBUTI_ASSOGGETTATI), "Contributi assoggettati");
        char secondo[7] = {};
        if (fnEsentiSecondoFondo(f.ctx, f.busta, secondo, 0) != 0) return 1;
        piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, Dec::carica(secondo, 7),
            "Totale causali esenti (2\xb0 F.P.)");
        piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, Dec::carica(secondo, 7),
            "Totale causali esenti (2\xb0 F.P.)");
    }
    f.t.baseFondo += pds::dec(f.busta, bu::BU_TESORERIA_1) + pds::dec(f.busta, bu::BU_TESORERIA_2);
    if (pds::lettera(f.altriDati, ab::AB_GENERE) == ' ' ||
        pds::lettera(f.altriDati, ab::AB_GENERE) == '\0')
        pds::setLettera(f.altriDati, ab::AB_GENERE, f.genere);
    const int anno = pds::intero(f.busta, bu::BU_ANNO);
    if (assistenza(f, f.altriDati, {2, 5}, anno, f.destinazione) != 0 ||
        assistenza(f, f.altriDati, {10}, anno, f.r) != 0 ||
        assistenza(f, f.busta, {12}, anno, f.r) != 0)
        return 1;
    return 0;
}

// Variant of a payslip that does not end the employment.
int sbFontiAnnuali(Fonti& f, const ProgressiviConguaglio& p) {
    Dec s;
    s = fnPassoSubtotale(f.ctx, 'Q', s, p.imponibileFiscale, "Imponibile fiscale numerica");
    aggiungi(f.sbuste, sb::SB_IMPONIBILE_FISCALE_ANNO,
             p.imponibileFiscale + f.t.imponibileAltrePosizioni);
    s = fnPassoSubtotale(f.ctx, 'Q', s, p.imponibileAltreAziende,
                         "Imponibile fiscale altre aziende");
    s = fnPassoSubtotale(f.ctx, 'Q', s, f.t.imponibileAltrePosizioni,
                         "Imponibile fiscale da busta A di tipo N");
    char arrotondato[7];
    s.salva(arrotondato, 7);
    labor::svc4::fnArrotondLire_EuroW32(arrotondato, 0, valoriModulo().flagValuta);
    s = Dec::carica(arrotondato, 7);
    // The numeric sheet's No Tax deductions, of this company and of the earlier employments.
    s = fnPassoSubtotale(f.ctx, 'Q', s, pds::dec(f.numerica, nu::NU_DEDUZIONE_NOTAX_AREA),
                         "No Tax Area - Deduzione Progressiva");
    s = fnPassoSubtotale(f.ctx, 'Q', s, pds::dec(f.numerica, nu::NU_DEDUZIONE_NOTAX_FAMILY),
                         "No tax family - Deduz. progressiva");
    s = fnPassoSubtotale(f.ctx, 'Q', s, p.noTaxAltreAziende, "No tax area - Altra azienda");
    s = fnPassoSubtotale(f.ctx, 'Q', s, p.noTaxFamilyAltreAziende, "No tax family - Altra azienda");
    f.t.noTaxAltreAziende = p.noTaxAltreAziende;
    f.t.noTaxFamilyAltreAziende = p.noTaxFamilyAltreAziende;
    if (f.mese == 1 || f.mese == 2)
        if (f.ctx->tipoConguaglio != 5) f.t.giorni += p.giorniDicembrePrecedente;
    // Reductions of the year on the sheet and in the earlier employments.
    const char* sd = f.ctx->datiSupplementariDipendente;
    f.t.riduzioni =
        fnPassoSubtotale(f.ctx, 'V', f.t.riduzioni, pds::dec(sd, da::DA_RIDUZIONE_NUMERICA),
                         "Importo riduzione numerica");
    f.t.riduzioni = fnPassoSubtotale(f.ctx, 'V', f.t.riduzioni,
                                     pds::dec(sd, da::DA_RIDUZIONE_DICEMBRE_PRECEDENTE),
                                     "Importo riduzione dic. prec. non conguagliato numerica");
    f.t.riduzioni =
        fnPassoSubtotale(f.ctx, 'V', f.t.riduzioni, pds::dec(sd, da::DA_RIDUZIONE_BUSTE_NON_PAGATE),
                         "Importo riduzione buste non pagate numerica", true);
    f.t.riduzioni = fnPassoSubtotale(f.ctx, 'V', f.t.riduzioni, p.riduzioneAltreAziende,
                                     "Importo riduzione altre aziende numerica");
    aggiungi(f.sbuste, sb::SB_IMPONIBILE_FISCALE_ANNO, p.imponibileFiscaleAltreAziende);
    if (sbFondoBusteMese(f, s, p) != 0) return 1;
    // The month's payslips not yet on the sheet.
    if (pds::lettera(f.busta, bu::BU_STATO_RAPPORTO) == '2' && f.t.codiceUltimaBusta != '2')
        f.t.imponibileMese += f.t.imponibileAParte;
    s = fnPassoSubtotale(f.ctx, 'Q', s, f.t.imponibileMese,
                         "Totale Imponibile fiscale buste non aggiornate");
    aggiungi(f.sbuste, sb::SB_IMPONIBILE_FISCALE_ANNO, f.t.imponibileMese);
    if (s.segno() > 0) piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, s, "Totale imponibili");
    if (!f.t.annoPrecedente) {
        piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, f.t.noTax,
            "Importo causali NOTAX doppia busta");
        piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, f.t.fNoTax,
            "Importo causali FNOTAX doppia busta");
    }
    // The previous December carried onto this year's sheet.
    const int anno = pds::intero(f.busta, bu::BU_ANNO);
    const bool meseInizio = f.mese == 1 || f.mese == 2;
    if (!meseInizio || f.t.annoPrecedente) {
        if (assistenza(f, nullptr, {0, 7, 8}, f.t.annoPrecedente ? anno - 1 : anno,
                       f.destinazione) != 0)
            return 1;
        const bool opzioni =
            f.t.annoPrecedente || f.opzioneDitta == 'N' ||
            (f.opzioneDitta == 'S' && f.opzione == '3') ||
            (f.opzioneDitta == 'S' && ((f.genere == 'A' && f.opzione == '1') || f.genere == 'B'));
        if (opzioni) {
            piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, p.imponibileDicembrePrecedente,
                "Imponibile fiscale numerica (dicembre precedente)");
            aggiungi(f.sbuste, sb::SB_IMPONIBILE_FISCALE_ANNO, p.imponibileDicembrePrecedente);
            aggiungi(f.r, ab::AB_NC_RITENUTE_ANNUE, p.ritenuteDicembrePrecedente);
            aggiungi(f.sbuste, sb::SB_RITENUTE_ANNO, p.ritenuteDicembrePrecedente);
            piu(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, p.esenteFondoDicembrePrecedente,
                "Fondo pensioni importi esenti numerica (dicembre precedente)");
            if (f.t.fondoPresente)
                piu(f, '.', ab::AB_NC_ESENTE_CONGUAGLIO, p.esenteFondoDicembrePrecedente,
                    "Importo esente numerica (dicembre precedente)");
            if (!f.t.annoPrecedente && f.ctx->tipoConguaglio != 5)
                f.t.giorni += p.giorniDicembrePrecedente;
        }
    }
    const bool corrente =
        !meseInizio &&
        (f.opzioneDitta == 'N' || (f.opzioneDitta == 'S' && f.genere == 'B' && f.opzione == '3') ||
         (f.opzioneDitta == 'S' && f.genere == 'A' && f.opzione == '1'));
    if (corrente && sbFontiBustaCorrente(f) != 0) return 1;
    if (f.ctx->tipoConguaglio == 5) return fnPassoConguaglioMancante("fnVisitaBustaTotaliRitenute");
    return 0;
}

Fonti fonti(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali, char* conguaglio,
            char* altriDati, char* datiSBuste, char* destinazione, const char* numerica) {
    char* busta = ctx->recordBusta;
    return {ctx,
            totali,
            conguaglio,
            altriDati,
            datiSBuste,
            destinazione,
            numerica,
            busta,
            pds::intero(busta, bu::BU_MESE),
            pds::lettera(busta, bu::BU_GENERE),
            pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2),
            pds::lettera(ctx->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE),
            pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S'};
}

}  // namespace

int sbImponibileFontiConguaglio(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                                char* conguaglio, char* altriDati, char* datiSBuste,
                                char* destinazione, const char* numerica) {
    Fonti f = fonti(ctx, totali, conguaglio, altriDati, datiSBuste, destinazione, numerica);
    const ProgressiviConguaglio p = fnProgressiviConguaglio(ctx, numerica);
    if (sbFontiComuni(f, p) != 0) return 1;
    // The taxable income of the year of a leaver's payslip is gathered apart.
    if (f.cessazione)
        return fnPassoConguaglioMancante("imponibile annuo della busta di cessazione");
    return sbFontiAnnuali(f, p);
}

int sbChiusuraImponibileConguaglio(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                                   char* conguaglio, char* datiSBuste, const char* numerica) {
    Fonti f = fonti(ctx, totali, conguaglio, nullptr, datiSBuste, nullptr, numerica);
    const ProgressiviConguaglio p = fnProgressiviConguaglio(ctx, numerica);
    char* r = conguaglio;
    pds::setDec(r, ab::AB_NC_IMPONIBILE_ALTRI_RAPPORTI,
                p.imponibileAltreAziende + totali.noTaxAltreAziende +
                    totali.noTaxFamilyAltreAziende - p.riduzioneAltreAziende +
                    totali.imponibileAltrePosizioni);
    const Dec ritenuteAltri = p.ritenuteAltreAziende + totali.ritenuteAltrePosizioni;
    pds::setDec(r, ab::AB_NC_RITENUTE_ALTRI_RAPPORTI, ritenuteAltri);
    aggiungi(r, ab::AB_NC_RITENUTE_ANNUE, p.ritenuteAnno + ritenuteAltri);
    aggiungi(datiSBuste, sb::SB_RITENUTE_ANNO,
             pds::dec(numerica, nu::NU_RITENUTE_IRPEF) + ritenuteAltri);
    const bool meseInizio = f.mese == 1 || f.mese == 2;
    if (f.cessazione || (f.opzione == '3' && !meseInizio))
        aggiungi(r, ab::AB_NC_RITENUTE_ANNUE,
                 pds::dec(f.busta, bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE));
    aggiungi(r, ab::AB_NC_RITENUTE_ANNUE, p.ritenute413);
    if (!meseInizio || f.cessazione) aggiungi(r, ab::AB_NC_RITENUTE_ANNUE, p.ritenute406);
    if (totali.giorni > GIORNI_ANNO_MASSIMI) totali.giorni = GIORNI_ANNO_MASSIMI;
    // The exemption limit of the pension fund.
    if (totali.fondoPresente && totali.tipoFondo != 'T')
        return fnPassoConguaglioMancante("sbDeduzionePrimaOccupazione (limite di esenzione)");
    const Dec esenteBase = pds::dec(r, ab::AB_NC_ESENTE_CONGUAGLIO);
    meno(f, 'Q', ab::AB_NC_IMPONIBILE_CONGUAGLIO, esenteBase, "Esente fondo pensioni");
    const Dec oltre = esenteBase - pds::dec(r, ab::AB_NC_ESENTE_CONGUAGLIO);
    pds::setDec(r, ab::AB_NC_ESENTE_OLTRE_LIMITE, oltre.segno() < 0 ? Dec{} : oltre);
    return 0;
}

}  // namespace kal::payslip
