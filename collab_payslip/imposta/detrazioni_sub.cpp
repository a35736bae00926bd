#include "collab_payslip/imposta/detrazioni_sub.hpp"

#include <cstring>
#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/chiamata_host_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/imposta/bonus_reddito_sub.hpp"
#include "collab_payslip/imposta/conguaglio_sub.hpp"
#include "collab_payslip/imposta/gruppi_detrazioni_sub.hpp"
#include "collab_payslip/testata/giorni_contratto_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace dz = pds::detraz;
namespace st = pds::sub_tabe;
namespace sc = pds::sub_dati_conguaglio;

constexpr int CODICE_DETRAZ_I = 'I';
constexpr int CODICE_TABE = '1';
// The log section of the work deduction of the month.
constexpr int SEZIONE_LAVORO = 9;
// The log sections of the work deduction of the adjustment, and of a deferred one.
constexpr int SEZIONE_LAVORO_CONGUAGLIO = 14;
constexpr int SEZIONE_LAVORO_CONGUAGLIO_DIFFERITO = 19;
// The log section of the month's further deduction of D.L. 3/2020.
constexpr int SEZIONE_DL3_MESE = 48;
// The days from July to December 2020, over which that year's further deduction is spread.
constexpr int GIORNI_SECONDO_SEMESTRE_2020 = 184;

Dec arrotondato(Dec v) { return fnArrotondatoSub(v, 0); }

// The correction of a band of the deduction table's second table of corrections.
Dec correttivo(const char* tabella, Dec reddito) {
    for (int i = 0; i < 5; ++i) {
        const Dec da = pds::dec(tabella, dz::DZ_LAVORO_FASCIA_DA, i);
        const Dec a = pds::dec(tabella, dz::DZ_LAVORO_FASCIA_A, i);
        if (da <= reddito && reddito <= a) return pds::dec(tabella, dz::DZ_LAVORO_CORRETTIVO, i);
    }
    return {};
}

// The income for the deductions of the month: the payslip's, or the one entered on the master.
Dec redditoDetrazioni(const CalcoloBustaSubContext* ctx, const char* anagrafica) {
    const Dec busta = pds::dec(ctx->busta, sb::SB_REDDITO_DETRAZIONI);
    if (!busta.zero()) return busta;
    if (pds::lettera(anagrafica, sd::SD_USA_REDDITO_ANAGRAFICA) == 'S')
        return pds::dec(anagrafica, sd::SD_REDDITO_DETRAZIONI);
    return {};
}

// The deduction days of the year: the numeric sheet's, or those the host confirms (the
// contract days proposed), from 1 to 365.
void giorniAnno(CalcoloBustaSubContext* ctx, const char* numerica) {
    char* b = ctx->busta;
    const int dallaScheda = pds::intero(numerica, ns::NS_GIORNI_DETRAZIONE);
    if (dallaScheda != 0) {
        pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE_ANNO, dallaScheda);
        return;
    }
    if (pds::intero(b, sb::SB_GIORNI_DETRAZIONE_ANNO) != 0 || ctx->callbackHost == 0) return;
    int proposta = fnGiorniContrattoAnnoSub(ctx, b);
    for (int giri = 0; giri < 100; ++giri) {
        ArgomentiHostSub arg;
        arg.a = proposta;
        const int risposta = fnChiamaHostSub(ctx, 17, arg);
        if (risposta >= 1 && risposta <= 365) {
            pds::setIntero(ctx->busta, sb::SB_GIORNI_DETRAZIONE_ANNO, risposta);
            return;
        }
        if (risposta < 0) return;
        proposta = risposta;
    }
}

// The bonuses of the income at the year-end adjustment: the annual bonus (payslips from May 2014
// to June 2020), the integrative treatment (from July 2020 to the table year 2021, when the
// master asks for it) and the further deduction of D.L. 3/2020 (until the table year 2021).
// False when one of them is due and the adjustment cannot settle it yet.
bool bonusReddito(CalcoloBustaSubContext* ctx, const char* anagrafica) {
    const int anno = pds::intero(ctx->busta, sb::SB_ANNO);
    const int mese = pds::intero(ctx->busta, sb::SB_MESE);
    const int periodo = anno * 100 + mese;
    const bool bonusAnnuale = (pds::lettera(anagrafica, sd::SD_DETRAZIONE_LAVORO) == 'S' ||
                               pds::lettera(anagrafica, sd::SD_BONUS_ANNUALE) == 'S') &&
                              periodo >= 201405 && periodo <= 202006;
    // From 2022 the adjustment's tax step settles the integrative treatment itself.
    const bool trattamento =
        pds::lettera(anagrafica, sd::SD_TRATTAMENTO_INTEGRATIVO) == 'S' && periodo >= 202007 &&
        pds::intero(ctx->busta, sb::SB_ANNO_DETRAZIONI) < 2022;
    const bool ulteriore = pds::lettera(anagrafica, sd::SD_ULTERIORE_DL3) == 'S' &&
                           periodo >= 202007 &&
                           pds::intero(ctx->busta, sb::SB_ANNO_DETRAZIONI) <= 2021;
    if (!bonusAnnuale && !trattamento && !ulteriore) return true;
    sbRifiutaCalcoloSub(ctx,
                        "Il bonus IRPEF, il trattamento integrativo e l'ulteriore detrazione "
                        "del D.L. 3/2020 del collaboratore non sono ancora disponibili");
    return false;
}

// The bonuses of the month's deductions into the adjustment data: the annual bonus, the
// integrative treatment and the further deduction of D.L. 3/2020 due for the year, the numeric
// sheet's when its figures stand (and, for the two bonuses, when the tax bears them). The IRPEF
// body pays them through their items.
bool bonusMese(CalcoloBustaSubContext* ctx, const char* tabella, const char* anagrafica,
               const char* numerica, Dec reddito, Dec lavoro, bool daScheda) {
    char* b = ctx->busta;
    char* e = ctx->datiConguaglio;
    DatiBonusRedditoSub d;
    d.tabella = tabella;
    d.anagrafica = anagrafica;
    d.numerica = numerica;
    d.reddito = reddito;
    d.reddito2 = pds::dec(b, sb::SB_REDDITO_DETRAZIONI_2);
    d.detrazioneLavoro = lavoro;
    d.giorni = pds::intero(b, sb::SB_GIORNI_DETRAZIONE_ANNO);
    if (pds::lettera(anagrafica, sd::SD_BONUS_ANNUALE) == 'S' ||
        pds::lettera(anagrafica, sd::SD_TRATTAMENTO_INTEGRATIVO) == 'S')
        sbRapportiPrecedentiBonusSub(ctx, d);
    const bool lavoroAmmesso = pds::lettera(anagrafica, sd::SD_DETRAZIONE_LAVORO) == 'S';
    Dec bonus = lavoroAmmesso || pds::lettera(anagrafica, sd::SD_BONUS_ANNUALE) == 'S'
                    ? fnBonusAnnualeSub(ctx, d)
                    : Dec{};
    Dec trattamento = fnTrattamentoIntegrativoSub(ctx, d);
    const Dec ulterioreScheda = pds::dec(numerica, ns::NS_ULTERIORE_DETRAZIONE);
    const Dec ulteriore =
        daScheda && !ulterioreScheda.zero() ? ulterioreScheda : fnDetrazioneDL3_2020Sub(ctx, d);
    if (daScheda && !d.bonusNonSpettante) {
        if (const Dec s = pds::dec(numerica, ns::NS_BONUS_ANNUALE); !s.zero()) bonus = s;
        if (const Dec s = pds::dec(numerica, ns::NS_TRATTAMENTO_INTEGRATIVO); !s.zero())
            trattamento = s;
    }
    pds::setDec(e, sc::SC_BONUS_ANNUALE, bonus);
    pds::setDec(e, sc::SC_TRATTAMENTO_INTEGRATIVO, trattamento);
    pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE_ANNO, ulteriore);
    return true;
}

// The month's further deduction of D.L. 3/2020: the year's amount by the days of the year, times
// the payslip's days; nothing when it is not positive.
void quotaDL3Mese(CalcoloBustaSubContext* ctx, int giorni) {
    char* e = ctx->datiConguaglio;
    sbCancellaSezioneLog(ctx, SEZIONE_DL3_MESE);
    const Dec anno = pds::dec(e, sc::SC_ULTERIORE_DETRAZIONE_ANNO);
    if (anno.segno() <= 0 || giorni == 0) return;
    sbImpostaLog(ctx, SEZIONE_DL3_MESE, "@", e, sc::SC_DETRAZIONE_DL3_MESE,
                 arrotondato(Dec::dividi(anno, Dec::daIntero(giorni)) *
                             Dec::daIntero(pds::intero(ctx->busta, sb::SB_GIORNI_DETRAZIONE))),
                 "Detrazione D.L. 03/2020 spettante");
    if (pds::dec(e, sc::SC_DETRAZIONE_DL3_MESE).segno() <= 0) {
        pds::setDec(e, sc::SC_DETRAZIONE_DL3_MESE, Dec{});
        sbCancellaSezioneLog(ctx, SEZIONE_DL3_MESE);
    }
}

}  // namespace

Dec fnCoefficienteDetrazioneSub(Dec numeratore, Dec denominatore) {
    if (denominatore.zero()) return {};
    return Dec::dividi(numeratore, denominatore).arrotondato(4, core::ModoArrotondamento::Difetto);
}

Dec fnDetrazioneLavoroSub(CalcoloBustaSubContext* ctx, const char* t, Dec r, int giorni,
                          bool minimaAmmessa, int sezione) {
    sbCancellaSezioneLog(ctx, sezione);
    const int annoTabella = pds::intero(t, dz::DZ_ANNO);
    const Dec primo = pds::dec(t, dz::DZ_LAVORO_LIMITE, 0);
    const Dec secondo = pds::dec(t, dz::DZ_LAVORO_LIMITE, 1);
    const Dec terzo = pds::dec(t, dz::DZ_LAVORO_LIMITE, 2);
    const Dec base = pds::dec(t, dz::DZ_LAVORO_BASE);
    const Dec aggiuntiva = pds::dec(t, dz::DZ_LAVORO_AGGIUNTIVA);
    Dec d, c;
    if (r <= primo) {
        d = annoTabella >= 2022 ? pds::dec(t, dz::DZ_LAVORO_MINIMA) : base + aggiuntiva;
    } else if (r <= secondo) {
        d = base + aggiuntiva * fnCoefficienteDetrazioneSub(secondo - r, secondo - primo);
    } else if (r <= terzo) {
        c = correttivo(t, r);
        d = base * fnCoefficienteDetrazioneSub(terzo - r, terzo - secondo);
    }
    if (annoTabella >= 2022 && d.segno() > 0 && pds::dec(t, dz::DZ_ULTERIORE_DA) <= r &&
        r <= pds::dec(t, dz::DZ_ULTERIORE_A))
        d = d + pds::dec(t, dz::DZ_ULTERIORE_DETRAZIONE);
    d = Dec::dividi(d, Dec::daIntero(365)) * Dec::daIntero(giorni);
    d = arrotondato(d + c);
    // The minimum work deduction of the collaborators: 1,380 a year.
    if (r <= primo && minimaAmmessa) {
        Dec minima = Dec::daIntero(1380);
        if (d < minima) {
            sbCancellaSezioneLog(ctx, sezione);
            std::vector<char> tabe(st::tracciato.lunghezza, '\0');
            if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABE, "/usr/sub/base/tabe",
                                                    tabe.data(), 0) > 0 &&
                pds::lettera(tabe.data(), st::ST_MINIMA_A_GIORNI) == 'S')
                minima = Dec::dividi(minima, Dec::daIntero(365)) * Dec::daIntero(giorni);
            d = minima;
        }
    }
    return d;
}

void sbCalcolaDetrazioniMeseSub(CalcoloBustaSubContext* ctx, char* /*altriDati*/) {
    char* b = ctx->busta;
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5' &&
        pds::lettera(b, sb::SB_GENERE) == 'B' && pds::intero(b, sb::SB_NUMERO) == 0)
        return;
    char mesi[12];
    if (ctx->mesiDetrazioneFissati == 1) {
        std::memcpy(mesi, ctx->mesiDetrazioneCopia, 12);
    } else {
        sbMesiDetrazioneBustaSub(mesi, b);
        std::memcpy(ctx->mesiDetrazione, mesi, 12);
        std::memcpy(ctx->mesiDetrazioneCopia, mesi, 12);
    }
    const int anno = pds::intero(b, sb::SB_ANNO);
    if (anno < 2007) return;
    // The month's deductions and the year's amounts due are cleared before they are computed
    // again.
    char* e = ctx->datiConguaglio;
    sbAzzeraCampiGruppoBustaSub(b, e, GruppoDetrazioniSub::Mese);
    pds::setDec(b, sb::SB_DETRAZIONE_LAVORO_SPETTANTE, Dec{});
    for (const pds::Campo* c :
         {&sc::SC_BONUS_ANNUALE, &sc::SC_TRATTAMENTO_INTEGRATIVO, &sc::SC_ULTERIORE_DETRAZIONE_ANNO})
        pds::setDec(e, *c, Dec{});
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica.data(), anno, pds::intero(b, sb::SB_COLLABORATORE), 1, 1) != 0)
        return;
    const char* a = anagrafica.data();
    if (pds::lettera(a, sd::SD_SENZA_IMPOSTA) == 'S') return;
    std::vector<char> numerica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), anno, pds::intero(b, sb::SB_COLLABORATORE), 1, 1) != 0)
        return;
    if (pds::lettera(a, sd::SD_DETRAZIONI_FAMILIARI) == 'S') {
        sbRifiutaCalcoloSub(ctx,
                            "Le detrazioni per familiari a carico del collaboratore non sono "
                            "ancora disponibili");
        return;
    }
    const bool lavoro = pds::lettera(a, sd::SD_DETRAZIONE_LAVORO) == 'S';
    if (lavoro || pds::lettera(a, sd::SD_BONUS_ANNUALE) == 'S' ||
        pds::lettera(a, sd::SD_TRATTAMENTO_INTEGRATIVO) == 'S')
        giorniAnno(ctx, numerica.data());
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(b, sb::SB_ANNO_DETRAZIONI) != 0
                                                ? pds::intero(b, sb::SB_ANNO_DETRAZIONI)
                                                : anno,
                                            0, CODICE_DETRAZ_I, "/usr/base/detraz", tabella.data(),
                                            pds::lettera(b, sb::SB_AGGIORNATA) == 'S' ? 0 : 1) < 1)
        return;
    const Dec reddito = redditoDetrazioni(ctx, a);
    pds::setDec(b, sb::SB_REDDITO_DETRAZIONI, reddito);
    pds::setDec(b, sb::SB_REDDITO_DETRAZIONI_2, reddito);
    const char* n = numerica.data();
    const int giorniScheda = pds::intero(n, ns::NS_GIORNI_DETRAZIONE);
    // The numeric sheet's annual figures stand while the income is the one it was worked on.
    const bool daScheda = giorniScheda != 0 && pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S' &&
                          reddito == pds::dec(a, sd::SD_REDDITO_DETRAZIONI);
    const int giorniAnnui = pds::intero(b, sb::SB_GIORNI_DETRAZIONE_ANNO);
    Dec annua;
    if (lavoro) {
        annua = daScheda ? pds::dec(n, ns::NS_DETRAZIONE_LAVORO)
                         : fnDetrazioneLavoroSub(ctx, tabella.data(), reddito, giorniAnnui,
                                                 pds::lettera(n, ns::NS_DETRAZIONE_MINIMA) == 'S',
                                                 SEZIONE_LAVORO);
        pds::setDec(b, sb::SB_DETRAZIONE_LAVORO_SPETTANTE, annua);
    }
    if (!bonusMese(ctx, tabella.data(), a, n, reddito, annua, daScheda)) return;
    const int giorni = giorniScheda != 0 ? giorniScheda : giorniAnnui;
    quotaDL3Mese(ctx, anno == 2020 ? GIORNI_SECONDO_SEMESTRE_2020 : giorni);
    if (!lavoro) return;
    // The month's share: the deduction of the year's days, by the payslip's days.
    if (giorni == 0 || fnContaMesiSub(mesi) == 0) return;
    pds::setDec(b, sb::SB_DETRAZIONE_LAVORO, Dec{});
    sbImpostaLog(ctx, SEZIONE_LAVORO, "&", b, sb::SB_DETRAZIONE_LAVORO,
                 Dec::dividi(annua, Dec::daIntero(giorni)),
                 "Detrazione lavoro dipendente ricalcolata");
    pds::setDec(b, sb::SB_DETRAZIONE_LAVORO,
                arrotondato(pds::dec(b, sb::SB_DETRAZIONE_LAVORO) *
                            Dec::daIntero(pds::intero(b, sb::SB_GIORNI_DETRAZIONE))));
}

namespace {

// The income of the adjustment's deductions: the taxable income before the deductions, the other
// income of the master, less the deductible charges and the solidarity contribution; not below
// zero. Into the adjustment data, each step in the adjustment income's log section.
Dec redditoConguaglio(CalcoloBustaSubContext* ctx, const char* anagrafica) {
    char* e = ctx->datiConguaglio;
    const int sezione = fnSezioneConguaglioSub(ctx, SEZIONE_REDDITO_CONGUAGLIO);
    sbCancellaSezioneLog(ctx, sezione);
    pds::setDec(e, sc::SC_REDDITO_DETRAZIONI, Dec{});
    std::vector<char> tabe(st::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABE, "/usr/sub/base/tabe", tabe.data(),
                                            1) < 1)
        return {};
    sbImpostaLog(ctx, sezione, "&", e, sc::SC_REDDITO_DETRAZIONI,
                 pds::dec(e, sc::SC_IMPONIBILE_DOPO_ONERI),
                 "Imponibile fiscale al lordo delle deduzioni");
    sbSommaLog(ctx, sezione, "&", e, sc::SC_REDDITO_DETRAZIONI,
               pds::dec(anagrafica, sd::SD_ALTRI_REDDITI), "Di cui altri redditi");
    sbSottraiLog(ctx, sezione, "&", e, sc::SC_REDDITO_DETRAZIONI,
                 pds::dec(e, sc::SC_ONERI_DEDUCIBILI), "Oneri deducibili");
    sbSottraiLog(ctx, sezione, "@", e, sc::SC_REDDITO_DETRAZIONI,
                 pds::dec(e, sc::SC_CONTRIBUTO_SOLIDARIETA), "Contr.sol.L.148/2011");
    if (pds::dec(e, sc::SC_REDDITO_DETRAZIONI).segno() < 0)
        sbAzzeraLog(ctx, sezione, "", e, sc::SC_REDDITO_DETRAZIONI);
    return pds::dec(e, sc::SC_REDDITO_DETRAZIONI);
}

}  // namespace

int sbCalcolaDetrazioniConguaglioSub(CalcoloBustaSubContext* ctx, char* destinazione) {
    char* b = ctx->busta;
    sbAzzeraCampiGruppoBustaSub(b, destinazione, GruppoDetrazioniSub::Conguaglio);
    const int anno = pds::intero(b, sb::SB_ANNO);
    const int collaboratore = pds::intero(b, sb::SB_COLLABORATORE);
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0');
    if (const int rc = labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno,
                                                                         collaboratore, 1, 1);
        rc != 0)
        return rc;
    const char* a = anagrafica.data();
    if (pds::lettera(a, sd::SD_SENZA_IMPOSTA) == 'S') return 0;
    std::vector<char> numerica(LUNGHEZZA_RECORD, '\0');
    if (const int rc = labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno,
                                                                       collaboratore, 1, 1);
        rc != 0)
        return rc;
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5' && pds::intero(b, sb::SB_NUMERO) > 0)
        return 1;
    if (pds::lettera(a, sd::SD_DETRAZIONI_FAMILIARI) == 'S') {
        sbRifiutaCalcoloSub(ctx,
                            "Le detrazioni per familiari a carico del collaboratore non sono "
                            "ancora disponibili");
        return 0;
    }
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(anno, 0, CODICE_DETRAZ_I, "/usr/base/detraz",
                                            tabella.data(),
                                            pds::lettera(b, sb::SB_AGGIORNATA) == 'S' ? 0 : 1) < 1)
        return 0;
    const Dec reddito = redditoConguaglio(ctx, a);
    if (!bonusReddito(ctx, a)) return 0;
    if (pds::lettera(a, sd::SD_DETRAZIONE_LAVORO) != 'S') return 0;
    // The payslip's choice of the minimum deduction, or the numeric sheet's when it makes none.
    const char scelta = pds::lettera(b, sb::SB_DETRAZIONE_MINIMA);
    const bool minima =
        scelta == 'S' || ((scelta == ' ' || scelta == '\0') &&
                          pds::lettera(numerica.data(), ns::NS_DETRAZIONE_MINIMA) == 'S');
    const int sezione = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S'
                            ? SEZIONE_LAVORO_CONGUAGLIO_DIFFERITO
                            : SEZIONE_LAVORO_CONGUAGLIO;
    pds::setDec(destinazione, sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO,
                arrotondato(fnDetrazioneLavoroSub(ctx, tabella.data(), reddito,
                                                  pds::intero(ctx->datiConguaglio, sc::SC_GIORNI),
                                                  minima, sezione)));
    return 0;
}

}  // namespace kal::collab
