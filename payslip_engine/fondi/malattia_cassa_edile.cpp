/*
 * Works out the amounts on which the building workers' fund of a payslip is computed, from the
 * fund table, the pay rows and the hours worked, sick or injured. The sickness step values those
 * hours at up to three hourly pays; a second step overwrites the bases with conventional-pay
 * values where the table asks for them and then adds holidays, waiting hours and the injury day.
 * Results pass from step to step through the payslip record in the context, so the order of calls
 * matters. The sickness provision is derived from the sickness amount and is worked out again
 * after that amount changes. Smaller helpers undo a removed waiting-day row, count injury days and
 * total the surcharge-bearing rates.
 */
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"

#include <cstring>

#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/calendario/ore_lavorabili_calendario.hpp"
#include "payslip_engine/calendario/ore_periodo_busta.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_cassa_edile.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/eventi/conteggi_infortunio.hpp"
#include "payslip_engine/fondi/integrazione_malattia.hpp"
#include "payslip_engine/fondi/paga_oraria_eldis.hpp"
#include "payslip_engine/fondi/retribuzioni_convenzionali_cassa_edile.hpp"
#include "payslip_engine/fondi/riposi_annui_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

using namespace valori;
using namespace cassa_edile_log;

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tce = pds::tabcae;
namespace s5 = labor::svc5;

constexpr const char* CAUSALI_CASSA_EDILE_5 = "Causali con assoggettamento cassa edile '5'";

// Positions count from 0 and are not checked here, so a caller must stay inside the field. In the
// conventional-pay options, position 0 is the option the header calls 1234 and position 4 the one
// it calls 1238.
char byteTabella(const char* t, const pds::Campo& f, std::size_t i) {
    return pds::testo(t, f)[i];
}

// The sickness rule of the table: the sickness amount and its differences are computed.
bool regolaMalattia(const char* t) {
    // A blank or a zero byte, as in an option never filled in, turns the rule on just as '3' does.
    const char c = byteTabella(t, tce::TCE_MENSILITA_IN_BUSTA, 1);
    return c == ' ' || c == '3' || c == '\0';
}
// Zero in the table means "not set", not a rate of 0%: with a sickness percentage of zero and a
// general one of 18.50, the result is 18.50.
Dec percentualeGratificaMalattia(const char* t) {
    const Dec p = pds::dec(t, tce::TCE_PERCENTUALI_MALATTIA, 0);
    return p.zero() ? pds::dec(t, tce::TCE_PERC_GRATIFICA) : p;
}
Dec percentualeAccantonamento(const char* t) {
    return pds::dec(t, tce::TCE_PERC_ACCANTONAMENTO);
}
// The fallback makes this equal to the ordinary percentage when no sickness percentage is set, and
// that equality is what switches off the difference step in
// sbAggiornaAccantonamentoMalattiaCassaEdile.
Dec percentualeAccantonamentoMalattia(const char* t) {
    const Dec p = pds::dec(t, tce::TCE_PERCENTUALI_MALATTIA, 1);
    return p.zero() ? percentualeAccantonamento(t) : p;
}

// The hourly amount of the first ELDIS row (by the hourly divisor).
Dec orarioELDIS(const CalcoloBustaContext* ctx) {
    // Rows are filled from the front, so the first row with code zero ends the scan; the other row
    // loops here rely on the same rule. Without an ELDIS row the result is zero, which the
    // sickness step reads as "nothing to take off".
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "ELDIS"))
            return dividi(importo(r),
                          pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_TEMPO_PIENO));
    }
    return Dec{};
}

// The conventional pay options of the table: '1' on the hours worked, '2' on the workable hours.
bool unaOpzione(char c) {
    return c == '1' || c == '2';
}

// A row counted in days is turned into hours: 2 days at 8 daily hours give 16. A row in another
// unit keeps its quantity as it stands.
Dec oreRiga(const CalcoloBustaContext* ctx, const char* r) {
    return pds::lettera(r, rcb::RCB_UNITA) == 'G'
               ? quantita(r) * pds::dec(ctx->recordBusta, bu::BU_ORE_GIORNALIERE)
               : quantita(r);
}

}  // namespace

int fnCassaEdileSenzaAliquote(const char* busta) {
    char t[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t)) return 0;
    for (int i = 0; i < 3; ++i)
        if (!pds::dec(t, tce::TCE_ALIQUOTE, i).zero() ||
            !pds::dec(t, tce::TCE_ALIQUOTE_2, i).zero())
            return 0;
    return 1;
}

bool sbPagheOrarieCassaEdile(CalcoloBustaContext* ctx, char* p1, char* p2, char* p3) {
    const char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    Dec paga[3];
    for (Dec& p : paga)
        p = pds::dec(busta, bu::BU_PAGA_ORARIA);
    // A part-time worker's rows are spread over the worker's own monthly hours, so that the share
    // taken off matches the hours that worker is paid for.
    const Dec divisore = pds::lettera(busta, bu::BU_PART_TIME) == 'P'
                             ? pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE)
                             : pds::dec(a, dip::DIP_ORE_TEMPO_PIENO);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        // Rows of another type leave the three pays alone, whatever their subjection digit.
        if (pds::lettera(r, rcb::RCB_TIPO) != 'T') continue;
        const Dec u = dividi(importo(r), divisore);
        // The digit says which pays must not contain the row. From an hourly pay of 10.00 and a
        // row share of 1.00, digit '3' leaves 9.00 for the fund, 10.00 for provision and sickness
        // and 9.00 for the gratuity, while '5' lowers the fund pay alone. Several rows add up.
        switch (pds::lettera(r, rcb::RCB_CODICE_CASSA_EDILE)) {
            case '0':
                paga[0] -= u;
                paga[1] -= u;
                paga[2] -= u;
                break;
            case '2':
                paga[0] -= u;
                paga[1] -= u;
                break;
            case '3':
                paga[0] -= u;
                paga[2] -= u;
                break;
            case '5':
                paga[0] -= u;
                break;
            default:
                break;
        }
    }
    char t[DIMENSIONE_RECORD];
    // The tests run in this order because the last call loads the conventional pay that is read
    // just below; its value may be used only after that call has succeeded.
    if (leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t) &&
        pds::intero(t, tce::TCE_TABELLA_CONVENZIONALE) != 0 &&
        fnCaricaRetribuzioneConvenzionaleCassaEdile(ctx)) {
        const Dec convenzionale = leggi(ctx->tabelle.retribuzioneOrariaConvenzionale);
        // The conventional pay replaces the figure outright, so the row shares taken off above no
        // longer count for the pays it replaces.
        if (unaOpzione(byteTabella(t, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE, 4)))
            paga[1] = paga[2] = convenzionale;
        if (unaOpzione(byteTabella(t, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE, 0)))
            paga[0] = convenzionale;
    }
    scrivi(p1, paga[0]);
    scrivi(p2, paga[1]);
    scrivi(p3, paga[2]);
    return true;
}

// Reads the sickness amount from the payslip, so the caller must have stored the new amount first.
// A table with 'S' in the tested position keeps no sickness provision: the field becomes zero and
// the difference below is skipped too.
void sbAggiornaAccantonamentoMalattiaCassaEdile(CalcoloBustaContext* ctx, const char* t) {
    char* busta = ctx->recordBusta;
    const Dec malattia = pds::dec(busta, bu::BU_IMPONIBILE_MALATTIA);
    const Dec ordinaria = percentualeAccantonamento(t);
    const Dec ridotta = percentualeAccantonamentoMalattia(t);
    pds::setDec(busta, bu::BU_ACCANTONAMENTO_MALATTIA_CE,
                byteTabella(t, tce::TCE_BASE_CONTRIBUTO_APPRENDISTI, 9) == 'S'
                    ? Dec{}
                    : perc(malattia, ridotta));
    // The general provisions were reckoned at the ordinary percentage, so the gap between the two
    // percentages comes off them. For a sickness amount of 1,000.00 with 18.50 ordinary and 8.00
    // for sickness, the provision is 80.00 and the difference 105.00.
    if (ordinaria != ridotta && !pds::dec(busta, bu::BU_ACCANTONAMENTO_MALATTIA_CE).zero()) {
        const Dec x = arrotonda(perc(malattia, ordinaria - ridotta), 0);
        meno(ctx, LOG_ACCANTONAMENTO, busta, bu::BU_ACCANTONAMENTI_CE, x,
             "Differenza accantonamento malattia");
    }
}

int sbCalcolaDifferenzaMalattiaCassaEdile(CalcoloBustaContext* ctx, char* ore) {
    char* busta = ctx->recordBusta;
    char t[DIMENSIONE_RECORD];
    leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t);
    const bool regola = regolaMalattia(t);
    // The sickness hours are copied out now because `ore` is overwritten further down with the
    // total hours.
    const Dec oreMalattia = leggi(ore);
    const Dec lavorate = pds::dec(busta, bu::BU_ORE_LAVORATE);
    if (regola) {
        pds::setDec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE, Dec{});
        pds::setDec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, Dec{});
    }
    // The payslip keeps no workable hours of its own: the month's hours are the hours worked
    // and the sickness hours.
    if (lavorate.zero() && oreMalattia.zero()) {
        // With no hours of either kind the bases are cleared even when the sickness rule is off,
        // and `ore` keeps the zero it came in with.
        pds::setDec(busta, bu::BU_IMPONIBILE_CASSA_EDILE, Dec{});
        pds::setDec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE, Dec{});
        pds::setDec(busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, Dec{});
        azzera(ctx, LOG_GRATIFICA_MALATTIA, busta, bu::BU_IMPONIBILE_GRATIFICA_MALATTIA);
        return 0;
    }
    char p[3][7];
    if (!sbPagheOrarieCassaEdile(ctx, p[0], p[1], p[2])) return 1;
    const Dec p1 = leggi(p[0]), p2 = leggi(p[1]), p3 = leggi(p[2]);
    // The ELDIS share is looked up only when the table asks for it; otherwise it stays zero and
    // the sickness hours are valued at the full p2.
    const Dec eldis =
        byteTabella(t, tce::TCE_RETFIG_IMPONIBILI, 3) == '3' ? orarioELDIS(ctx) : Dec{};
    if (regola) {
        const bool netta = !eldis.zero();
        // With p2 at 12.00, an ELDIS share of 0.50 and 16 sickness hours, the sickness amount is
        // 11.50 x 16 = 184.00. The provision base below still uses the full 12.00.
        const Dec oraria = netta ? p2 - eldis : p2;
        pds::setDec(busta, bu::BU_IMPONIBILE_MALATTIA,
                    per(ctx, LOG_MALATTIA, oraria,
                        netta ? "Paga oraria al netto della causale ELDIS" : "Paga oraria",
                        oreMalattia, "Ore di malattia"));
        sbAggiornaAccantonamentoMalattiaCassaEdile(ctx, t);
    }
    // For 120 hours worked and 16 of sickness, the gratuity and provision bases are valued on 136
    // hours.
    const Dec h = lavorate + oreMalattia;
    pds::setDec(busta, bu::BU_ORE_CASSA_EDILE, h);
    scrivi(ore, h);
    if (regola) {
        pds::setDec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE,
                    per(ctx, LOG_IMPONIBILE_GRATIFICA, p3, "Paga oraria", h, "Ore lavorabili"));
        pds::setDec(
            busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
            per(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, p2, "Paga oraria", h, "Ore lavorabili"));
        // The hours of the subjection-'5' rows are paid by the fund at the rows' own rates: the
        // bases valued on the hours leave them out until the fund has been computed.
        meno(ctx, LOG_IMPONIBILE_GRATIFICA, busta, bu::BU_IMPONIBILE_GRATIFICA_CE,
             leggi(ctx->valutazione.cassaEdile5Gratifica), CAUSALI_CASSA_EDILE_5);
        meno(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
             leggi(ctx->valutazione.cassaEdile5Accantonamento), CAUSALI_CASSA_EDILE_5);
    }
    sbPagaOrariaNettaELDIS(ctx);
    const Dec effettivo = pds::dec(busta, bu::BU_IMPORTO_ORDINARIO_EFFETTIVO);
    // The actual pay per hour is compared with p1. For 1,600.00 over 160 hours it is 10.00: a p1
    // of 9.50 gives a base of 1,520.00, while a p1 of 10.00 keeps the 1,600.00 as it is. A p1 of
    // zero also keeps the actual amount, since multiplying by it would wipe out the base.
    const Dec f = dividi(effettivo, lavorate);
    if (f != p1 && !p1.zero())
        pds::setDec(busta, bu::BU_IMPONIBILE_CASSA_EDILE,
                    per(ctx, LOG_IMPONIBILE, p1, "Paga oraria", lavorate, "Ore lavorate"));
    else
        pds::setDec(busta, bu::BU_IMPONIBILE_CASSA_EDILE, effettivo);
    return 0;
}

int fnGiorniInfortunioInfor(CalcoloBustaContext* ctx, const char* busta, char* giorni, int* giorni1,
                            int* giorni2) {
    namespace inf = pds::infor;
    Dec totale;
    *giorni1 = *giorni2 = 0;
    scrivi(giorni, totale);
    // Several statements in one month add up: waiting days of 3 and 1 give 4. The hours of the two
    // bands are not needed here, hence the null pointers.
    fnVisitaProspettiInfortunioMese(busta, [&](const char* r) {
        totale += Dec::daIntero(pds::intero(r, inf::IF_GIORNI_PROSPETTO));
        // Declared inside the visit so that each statement starts from zero and no days of the
        // previous one are counted again.
        int primi = 0, secondi = 0;
        sbGiorniOreFasceInfortunio(ctx, r, &primi, &secondi, nullptr, nullptr);
        *giorni1 += primi;
        *giorni2 += secondi;
    });
    scrivi(giorni, totale);
    return 0;
}

int fnPresenzaCarenzaInfortunio(const CalcoloBustaContext* ctx) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (unaDelle(riga(ctx, n), {"CARINF", "HHLINF", "GGLINF"})) return 1;
    return 0;
}

// First sets the bases from hours at the conventional pay, then adds the extra items on top. The
// additions must stay after the assignments, which would otherwise overwrite them.
void sbBasiRetribuzioneConvenzionaleCassaEdile(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    char t[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t) ||
        pds::intero(t, tce::TCE_TABELLA_CONVENZIONALE) == 0)
        return;
    // A conventional pay table that does not fit the payslip was reported when it was read: the
    // bases stay on the worker's own pay.
    if (!fnCaricaRetribuzioneConvenzionaleCassaEdile(ctx)) return;
    const Dec c = leggi(ctx->tabelle.retribuzioneOrariaConvenzionale);
    const char* C = "Retribuzione oraria convenzionale";
    const char base =
        byteTabella(t, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE, 0);  // the fund base
    const char festivita = byteTabella(t, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE,
                                       1);  // holidays at the conventional pay
    const char accantonamento = byteTabella(t, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE,
                                            4);  // gratuity and provision bases
    const bool regola = regolaMalattia(t);
    const bool malattiaNelMese = pds::lettera(busta, bu::BU_MALATTIA) == 'S';
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    const Dec lavorate = pds::dec(busta, bu::BU_ORE_LAVORATE);

    // The injury: its waiting days at the worker's daily hours, and the compensated days.
    char giorni[7];
    int compensati1 = 0, compensati2 = 0;
    fnGiorniInfortunioInfor(ctx, busta, giorni, &compensati1, &compensati2);
    // Three waiting days at 8 daily hours give 24 hours. The daily hours come from the employee
    // master here, whereas the month's workable hours use those of the payslip.
    const Dec oreInfortunio =
        leggi(giorni) * pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE);

    // The month's sickness hours, as the sickness integration counts them.
    Dec malattia;
    // The sickness hours matter to the gratuity and provision bases and to a fund base on workable
    // hours. A fund base on hours worked alone does not need them, so the integration is not run
    // for it.
    if (malattiaNelMese && (unaOpzione(accantonamento) || base == '2')) {
        char ore[7];
        // The integration adds to this accumulator, so it must start as a valid decimal zero. The
        // same call also rebuilds the payslip's sickness rows; it is not a plain count.
        scrivi(ore, Dec{});
        sbIntegrazioneMalattia(ctx, ore, altriDati);
        malattia = leggi(ore);
        if (unaOpzione(accantonamento)) {
            if (regola) {
                pds::setDec(busta, bu::BU_IMPONIBILE_MALATTIA,
                            per(ctx, LOG_MALATTIA, c, C, malattia, "Ore malattia"));
                sbAggiornaAccantonamentoMalattiaCassaEdile(ctx, t);
            }
            pds::setDec(busta, bu::BU_ORE_CASSA_EDILE, malattia);
        }
    }

    // On the hours worked.
    if (base == '1')
        pds::setDec(busta, bu::BU_IMPONIBILE_CASSA_EDILE,
                    per(ctx, LOG_IMPONIBILE, c, C, lavorate, "Ore lavorate"));
    if (accantonamento == '1') {
        // For 120 hours worked, 16 of sickness and 8 of injury waiting at a conventional pay of
        // 10.00, both bases become 144 x 10.00 = 1,440.00.
        const Dec ore = lavorate + malattia + oreInfortunio;
        pds::setDec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE,
                    per(ctx, LOG_IMPONIBILE_GRATIFICA, c, C, ore, "Ore lavorate + ore malattia"));
        pds::setDec(
            busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
            per(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, c, C, ore, "Ore lavorate + ore malattia"));
    }

    // On the month's workable hours: the period's working days less the injury's compensated
    // days, by the calendar or, outside the immission, by the attendance sheet. Days that cannot
    // be counted leave these bases as they were rather than bring them to nothing.
    int lavorativi = 0, altri = 0;
    // The days are counted only if one of the two options is '2', and a count is good only when
    // the function returns 0.
    const bool contati =
        (base == '2' || accantonamento == '2') &&
        (ctx->modoCalcolo == 0
             ? fnContaGiorniLavorativiPeriodo(ctx, &lavorativi, &altri, 0)
             : fnContaGiorniLavorativiPresenze(ctx, busta, &lavorativi, &altri, 0)) == 0;
    if (contati) {
        // With 22 working days, 2 of them compensated, and 8 hours a day, 160 hours are workable.
        // The gratuity and provision bases take all 160, while the fund base also loses the
        // sickness and injury waiting hours: with 16 and 8 of them, 136 remain.
        const Dec lavorabili = oreGiorno * Dec::daIntero(lavorativi - compensati1 - compensati2);
        if (base == '2')
            pds::setDec(busta, bu::BU_IMPONIBILE_CASSA_EDILE,
                        per(ctx, LOG_IMPONIBILE, c, C, lavorabili - malattia - oreInfortunio,
                            "Ore lavorate"));
        if (accantonamento == '2') {
            pds::setDec(busta, bu::BU_IMPONIBILE_GRATIFICA_CE,
                        per(ctx, LOG_IMPONIBILE_GRATIFICA, c, C, lavorabili, "Ore lavorabili"));
            pds::setDec(
                busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
                per(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, c, C, lavorabili, "Ore lavorabili"));
        }
    }

    // The holiday rows and the sickness waiting hours.
    Dec oreFestivita, importoFestivita, oreCarenza;
    fnOreFestivitaCassaEdile(ctx, t, &oreFestivita, &importoFestivita, &oreCarenza);
    // With option 'S' the holiday hours are valued at the conventional pay, otherwise the rows'
    // own amounts count: 8 hours paid 76.00 on the rows give 80.00 at 10.00 an hour, or 76.00. The
    // result goes into the fund base whatever its option is.
    const Dec v = festivita == 'S' ? c * oreFestivita : importoFestivita;
    const char* FESTIVITA = "Importo causali festivit\xe0";
    piu(ctx, LOG_IMPONIBILE, busta, bu::BU_IMPONIBILE_CASSA_EDILE, v, FESTIVITA);
    if (unaOpzione(accantonamento)) {
        piu(ctx, LOG_IMPONIBILE_GRATIFICA, busta, bu::BU_IMPONIBILE_GRATIFICA_CE, v, FESTIVITA);
        piu(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, v,
            FESTIVITA);
        // Waiting hours enter the gratuity and provision bases but not the fund base.
        const Dec carenza = c * oreCarenza;
        const char* CARENZA = "Ore carenza x retrib. conv.";
        piu(ctx, LOG_IMPONIBILE_GRATIFICA, busta, bu::BU_IMPONIBILE_GRATIFICA_CE, carenza, CARENZA);
        piu(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, carenza,
            CARENZA);
        // The waiting hours also raise the sickness amount, but only in a month marked as having
        // sickness and under the sickness rule; the provision is then worked out again from the
        // raised amount.
        if (malattiaNelMese && regola) {
            piu(ctx, LOG_MALATTIA, busta, bu::BU_IMPONIBILE_MALATTIA, carenza, CARENZA);
            sbAggiornaAccantonamentoMalattiaCassaEdile(ctx, t);
        }
        pds::setDec(busta, bu::BU_ORE_CASSA_EDILE,
                    pds::dec(busta, bu::BU_ORE_CASSA_EDILE) + oreCarenza);
        // These rows are paid at their own rates, so they enter as ready amounts and are not
        // multiplied by the conventional pay.
        piu(ctx, LOG_IMPONIBILE_GRATIFICA, busta, bu::BU_IMPONIBILE_GRATIFICA_CE,
            leggi(ctx->valutazione.cassaEdile5Gratifica), CAUSALI_CASSA_EDILE_5);
        piu(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
            leggi(ctx->valutazione.cassaEdile5Accantonamento), CAUSALI_CASSA_EDILE_5);
    }

    // The day of the injury, a day at the conventional pay where the bases follow the hours
    // worked.
    if (fnPresenzaCarenzaInfortunio(ctx) == 1) {
        // The test above is a yes or no, so a single day is added however many matching rows there
        // are: 8 hours at 10.00 add 80.00.
        const Dec giorno = c * oreGiorno;
        const char* GIORNO = "Ore lavorate x retrib. conv.";
        if (base == '1')
            piu(ctx, LOG_IMPONIBILE, busta, bu::BU_IMPONIBILE_CASSA_EDILE, giorno, GIORNO);
        if (accantonamento == '1') {
            piu(ctx, LOG_IMPONIBILE_GRATIFICA, busta, bu::BU_IMPONIBILE_GRATIFICA_CE, giorno,
                GIORNO);
            piu(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
                giorno, GIORNO);
        }
    }
}

// Row n must still be in place when this runs, because its unit, quantity and description are read
// from it.
void sbDifferenzaMalattiaMCARENCassaEdile(CalcoloBustaContext* ctx, int n) {
    char* busta = ctx->recordBusta;
    char t[DIMENSIONE_RECORD];
    leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t);
    if (!pds::dec(t, tce::TCE_ALIQUOTE, 0).zero() || !regolaMalattia(t)) return;
    const char* r = riga(ctx, n);
    const Dec ore = oreRiga(ctx, r);
    // The conventional pay is loaded last, once the table is known to want it, and is read below
    // only if that load succeeded.
    const bool convenzionale =
        pds::intero(t, tce::TCE_TABELLA_CONVENZIONALE) != 0 &&
        unaOpzione(byteTabella(t, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE, 4)) &&
        fnCaricaRetribuzioneConvenzionaleCassaEdile(ctx);
    const Dec oraria = convenzionale ? leggi(ctx->tabelle.retribuzioneOrariaConvenzionale)
                                     : pds::dec(busta, bu::BU_PAGA_ORARIA);
    // A waiting-day row of 1 day, at 8 daily hours and 10.00 an hour, is worth 80.00. That amount
    // comes off the sickness amount and the provision base alike.
    const Dec x = oraria * ore;
    // Copied into a string so that the log calls get text ending in a null character.
    const std::string descrizione(pds::testo(r, rcb::RCB_DESCRIZIONE));
    meno(ctx, LOG_MALATTIA, busta, bu::BU_IMPONIBILE_MALATTIA, x, descrizione.c_str());
    meno(ctx, LOG_IMPONIBILE_ACCANTONAMENTO, busta, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, x,
         descrizione.c_str());
    // A table with 'S' here has no sickness provision to bring up to date, and its sickness
    // gratuity is left untouched. Otherwise, at 8%, a row worth 80.00 takes 6.40 off the gratuity.
    if (byteTabella(t, tce::TCE_BASE_CONTRIBUTO_APPRENDISTI, 9) == 'S') return;
    // The sickness gratuity is a percentage of the sickness amount: it loses that percentage of
    // the hours' value, not the value itself.
    pds::setDec(
        busta, bu::BU_GRATIFICA_MALATTIA_CE,
        pds::dec(busta, bu::BU_GRATIFICA_MALATTIA_CE) - perc(x, percentualeGratificaMalattia(t)));
    sbAggiornaAccantonamentoMalattiaCassaEdile(ctx, t);
}

int fnRitenuteCassaEdileSoggette15(CalcoloBustaContext* ctx, const char* importo, char* risultato) {
    // Cleared first, so the result is zero both when the table is not found and when the hours
    // cannot be counted.
    scrivi(risultato, Dec{});
    char t[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(ctx->recordBusta, bu::BU_CODICE_CASSA_EDILE), t))
        return 0;
    char ore[7];
    if (fnOreLavorabiliMeseDaCalendario(ctx, ore) != 0) return 1;
    const Dec h = leggi(ore);
    // The hours must be strictly above the threshold: with a threshold of 160, a month of exactly
    // 160 hours is not over it.
    const bool oltreSoglia = h > pds::dec(t, tce::TCE_SOGLIA_ORE);
    Dec totale;
    for (int i = 0; i < tce::VOCI_VERSAMENTO; ++i) {
        // Finds a column of payment item i inside the table record, so the numbers passed to it
        // below are column codes, not byte offsets.
        auto campo = [&](int c) { return t + s5::getSpzVersamentiTabCE_W32(i, c); };
        auto valore = [&](int aliquota, int alternativa) {
            const Dec a = Dec::carica(campo(aliquota), 7);
            const Dec b = Dec::carica(campo(alternativa), 7);
            // The alternative rate applies only when it is not zero, column 25 is not '0' and the
            // month is not over the threshold; in the other cases the normal rate stands.
            return *campo(25) == '0' || b.zero() || oltreSoglia ? a : b;
        };
        // Columns 17 and 18 each decide whether one rate of the item counts, so an item can add
        // both rates, one or none.
        if (*campo(17) == '1') totale += valore(1, 29);
        if (*campo(18) == '1') totale += valore(2, 30);
    }
    // The rates are summed first and applied once, so there is a single rounding: 0.50 and 1.20 on
    // 1,000.00 give 17.00.
    scrivi(risultato, arrotonda(perc(leggi(importo), totale), 0));
    return 0;
}

}  // namespace kal::payslip
