#include "collab_payslip/imposta/bonus_voci_sub.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/busta_principale_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contesto/tabelle_anno_sub.hpp"
#include "collab_payslip/imposta/addizionale_regionale_sub.hpp"
#include "collab_payslip/imposta/rapporti_precedenti_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/sub/bonus_sub.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sbl = pds::sub_buste_lavoro;
namespace sd = pds::sub_dip;
namespace sc = pds::sub_dati_conguaglio;
namespace st = pds::sub_tabe;
namespace dp = pds::dipprec;
namespace bs = pds::sub_bonus;
namespace rcb = pds::riga_causale_busta;
namespace ns = pds::sub_numerica;

// A recovery above this amount may be spread over the instalments that follow the adjustment.
constexpr int SOGLIA_RATE = 60;
constexpr int NUMERO_RATE = 8;

using core::Dec;

Dec arrotondato(Dec v) { return fnArrotondatoSub(v, 0); }

int periodo(const char* busta) {
    return pds::intero(busta, sb::SB_ANNO) * 100 + pds::intero(busta, sb::SB_MESE);
}

// The collaborator's numeric sheet of the master's year: false when it cannot be read.
bool leggiNumerica(const CalcoloBustaSubContext* ctx, std::vector<char>& numerica) {
    numerica.assign(LUNGHEZZA_RECORD, '\0');
    return labor::files::fnLAVAccessoNumericaDipendentiW32(
               numerica.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
               pds::intero(ctx->anagrafica, sd::SD_CODICE), 1, 1) == 0;
}

// An adjustment of the previous year made in January or February (not a deferred one): its
// bonus items are those of the previous year.
bool annoPrecedenteAlConguaglio(const CalcoloBustaSubContext* ctx, bool conguaglio) {
    return conguaglio && fnConguaglioAnnoPrecedente(ctx->busta, ctx->ditta) == 1 &&
           pds::lettera(ctx->busta, sb::SB_FINE_COLLABORAZIONE) != 'S';
}

bool fissata(const char* riga) { return *pds::posto(riga, rcb::RCB_BLOCCATA) == 1; }

// The row of an item's personalisation, or -1.
int rigaVoce(const CalcoloBustaSubContext* ctx, std::string_view voce) {
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k)
        if (personalizzazioneE(ctx->righe[k], voce)) return k;
    return -1;
}

// The collaborators' general table: its option byte, blank when the table cannot be read.

// The bonus row set afresh to the amount: its own row or the first free one, a row whose amount
// was fixed by hand left alone; '+' for an amount paid, '-' (the amount made positive) for one
// taken back. A bonus due that finds no definition or no free row stops the payslip: it would
// otherwise go unpaid, or a recovery untaken.
void impostaRigaBonus(CalcoloBustaSubContext* ctx, std::string_view voce, Dec importo) {
    int n = rigaVoce(ctx, voce);
    if (n >= 0 && fissata(ctx->righe[n])) return;
    if (n < 0) n = fnPrimaRigaLiberaSub(ctx);
    if (n < 0) {
        sbRifiutaCalcoloSub(ctx, "Nessuna riga libera per la causale " + std::string(voce));
        return;
    }
    fnEliminaRigaCausaleSub(ctx, n);
    const char segno = importo.segno() < 0 ? '-' : '+';
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazioneTipoSub(voce, segno, definizione.data()) != 1) {
        sbCompattaRigheCausaliSub(ctx);
        sbRifiutaCalcoloSub(ctx, "Manca la causale " + std::string(voce) + " con segno " +
                                     std::string(1, segno) + " del bonus del collaboratore");
        return;
    }
    sbIntestaRigaCausaleSub(ctx, n, definizione.data());
    const Dec unitario = arrotondato(segno == '-' ? -importo : importo);
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO_UNITARIO, unitario);
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO, segno == '-' ? -unitario : unitario);
    sbCompattaRigheCausaliSub(ctx);
}

// A zero amount: the item's row is cleared unless fixed by hand, and the rows compacted so that
// no free row is left in the middle of the table.
void togliRigaBonus(CalcoloBustaSubContext* ctx, std::string_view voce, int sezione) {
    sbCancellaSezioneLog(ctx, sezione);
    const int n = rigaVoce(ctx, voce);
    if (n < 0 || fissata(ctx->righe[n])) return;
    fnEliminaRigaCausaleSub(ctx, n);
    sbCompattaRigheCausaliSub(ctx);
}

// What was already paid of a bonus this year: by earlier employments (when the payslip is
// computed anew) and by earlier payslips (unless the adjustment is being recomputed). False
// when an earlier payslip cannot be read.
bool giaErogato(CalcoloBustaSubContext* ctx, std::string_view voce, bool conguaglio,
                Dec& precedentiRapporti, Dec& mesiPrecedenti, int& giorniPrecedenti) {
    if (!conguaglio || ctx->codiceElaborazione == 0 || ctx->codiceElaborazione == 4)
        sbBonusRapportiPrecedentiSub(ctx->ditta, ctx->anagrafica, precedentiRapporti);
    if (conguaglio && ctx->flagRicalcoloB != 0) return true;
    // At the adjustment every earlier payslip of the year counts, carried onto the numeric
    // sheet or not: the sheet keeps no amount of the bonus paid, and leaving the carried ones out
    // would pay their bonus a second time.
    if (sbImportoBonusErogatoSub(ctx->busta, voce, conguaglio, mesiPrecedenti, giorniPrecedenti))
        return true;
    sbRifiutaCalcoloSub(ctx, "Le voci del bonus delle buste precedenti del collaboratore non si "
                             "possono leggere");
    return false;
}

// The month's share of the bonus: what remains due over the deduction days still to come, times
// the payslip's days; never more than what remains, never negative.
Dec quotaMensile(CalcoloBustaSubContext* ctx, Dec residuo, int giorniPrecedenti) {
    const char* b = ctx->busta;
    const int giorniMese = pds::intero(b, sb::SB_GIORNI_DETRAZIONE);
    // Days due that the earlier payslips already used up leave the month the whole remainder.
    const int rimanenti =
        std::max(pds::intero(b, sb::SB_GIORNI_DETRAZIONE_ANNO) - giorniPrecedenti, giorniMese);
    if (rimanenti <= 0 || residuo.segno() <= 0) return {};
    const Dec m =
        arrotondato(Dec::dividi(residuo, Dec::daIntero(rimanenti)) * Dec::daIntero(giorniMese));
    return m.segno() > 0 ? m : Dec{};
}

// The days from 1 July 2020 to the end of the payslip's period, both included.
int giorniDaLuglio2020(const char* busta) {
    return pds::data(busta, sb::SB_DATA_FINE) - core::numeroGiorno(2020, 7, 1) + 1;
}

// The numeric sheet's plan of a recovery of earlier employments.
struct PianoRapportiPrecedenti {
    std::string_view voce;
    const pds::Campo& daRecuperare;
    const pds::Campo& rata;
    const pds::Campo& mesi;
};

void recuperoRapportiPrecedenti(CalcoloBustaSubContext* ctx, const PianoRapportiPrecedenti& p,
                                bool conguaglio) {
    const char* b = ctx->busta;
    if (periodo(b) < 202007) return;
    std::vector<char> numerica;
    if (!leggiNumerica(ctx, numerica)) return;
    const char* n = numerica.data();
    Dec importo;
    if (pds::dec(n, p.daRecuperare).segno() > 0) {
        // What the earlier payslips of the year took back, and how many of them.
        const std::array<std::string_view, 1> classi{p.voce};
        Dec preso;
        int mesi = 0;
        sbScorriBustePrecedentiSub(b, [&](const char* x) {
            Dec quota;
            if (fnImportoCausaliBustaRegistrataSub(x, classi, true, quota)) {
                preso += quota;
                ++mesi;
            }
            return true;
        });
        const Dec resto = pds::dec(n, p.daRecuperare) - preso;
        if (resto.segno() > 0) {
            if (conguaglio)
                importo = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S' ? resto : Dec{};
            else if (pds::lettera(b, sb::SB_GENERE) == 'B' && pds::intero(b, sb::SB_NUMERO) == 0)
                importo = pds::intero(n, p.mesi) - mesi <= 1 ? resto
                                                             : std::min(resto, pds::dec(n, p.rata));
        }
    }
    // A row of an earlier computation of the payslip goes when nothing is left to take.
    if (importo.zero()) {
        const int k = rigaVoce(ctx, p.voce);
        if (k >= 0 && !fissata(ctx->righe[k])) {
            fnEliminaRigaCausaleSub(ctx, k);
            sbCompattaRigheCausaliSub(ctx);
        }
        return;
    }
    impostaRigaBonus(ctx, p.voce, -importo);
}

// A visit of the payslips after the latest adjustment that spread a recovery: what is left, the
// instalment the adjustment set and how many instalments were taken.
struct RateRecupero {
    Dec residuo, rata;
    int prese = 0;
    bool piano = false;
    bool letta = true;
};

bool visitaRateRecupero(const char* x, RateRecupero& r) {
    static constexpr std::array<std::string_view, 1> classi{"CUNRAT"};
    const bool conguaglio = pds::lettera(x, sb::SB_CONGUAGLIO) == 'C';
    if (!conguaglio && !r.piano) return true;
    Dec rate;
    const bool causali = fnImportoCausaliBustaRegistrataSub(x, classi, true, rate);
    if (conguaglio && causali && !rate.zero()) {
        // Its own row is the first instalment, inside what it took.
        std::vector<char> e(LUNGHEZZA_RECORD, '\0');
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(x, e.data(), 1, 1) != 0) {
            r.letta = false;
            return false;
        }
        r.residuo = pds::dec(e.data(), sc::SC_BONUS_DA_RECUPERARE) -
                    pds::dec(e.data(), sc::SC_BONUS_RECUPERATO_CONGUAGLIO);
        r.rata = pds::dec(e.data(), sc::SC_BONUS_RECUPERO);
        r.prese = 1;
        r.piano = true;
        return true;
    }
    if (!r.piano) return true;
    if (!causali) {
        r.letta = false;
        return false;
    }
    r.residuo -= rate;
    if (!rate.zero()) ++r.prese;
    return true;
}

// The latest adjustment's plan seen from `busta`: false when a payslip that counts cannot be read.
bool pianoRateRecupero(const char* busta, RateRecupero& r) {
    // The previous year's December, then this year's payslips before this one.
    {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (!buste) return false;
        const int anno = pds::intero(busta, sb::SB_ANNO) - 1;
        const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
        std::vector<char> x(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        pds::setLettera(x.data(), sb::SB_TIPO, 'B');
        pds::setIntero(x.data(), sb::SB_ANNO, anno);
        pds::setIntero(x.data(), sb::SB_COLLABORATORE, collaboratore);
        pds::setIntero(x.data(), sb::SB_MESE, 12);
        for (int rc = buste.leggiDaChiave(x); rc == 0; rc = buste.leggiSuccessivo(x)) {
            if (pds::lettera(x.data(), sb::SB_TIPO) != 'B' ||
                pds::intero(x.data(), sb::SB_ANNO) != anno ||
                pds::intero(x.data(), sb::SB_COLLABORATORE) != collaboratore)
                break;
            if (!visitaRateRecupero(x.data(), r)) break;
        }
    }
    if (r.letta && !sbScorriBustePrecedentiSub(
                       busta, [&r](const char* x) { return visitaRateRecupero(x, r); }, true))
        return false;
    return r.letta;
}

// The instalments of a recovery the adjustment spread over the months after it (art. 1 c. 3
// D.L. 3/2020: eight of equal amount from the payslip that bears the adjustment): the main base
// payslip takes the instalment the adjustment set, never more than what is left, and the eighth
// takes whatever rounding left. A "CUNRAT" row already there (entered by hand) stays.
void rateRecuperoBonus(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    // The first adjustment that can spread a recovery is December 2020's.
    if (periodo(b) < 202101 || pds::lettera(b, sb::SB_GENERE) != 'B' ||
        pds::intero(b, sb::SB_NUMERO) != 0 || rigaVoce(ctx, "CUNRAT") >= 0)
        return;
    RateRecupero r;
    if (!pianoRateRecupero(b, r)) {
        sbRifiutaCalcoloSub(ctx,
                            "Le rate del recupero del trattamento integrativo (CUNRAT) "
                            "delle buste precedenti del collaboratore non si possono leggere");
        return;
    }
    if (r.residuo.segno() <= 0) return;
    // An adjustment that did not keep its instalment spreads what is left over those to come.
    const Dec prevista = r.rata.segno() > 0
                             ? r.rata
                             : arrotondato(Dec::dividi(
                                   r.residuo, Dec::daIntero(std::max(NUMERO_RATE - r.prese, 1))));
    const Dec rata = r.prese + 1 >= NUMERO_RATE || prevista > r.residuo ? r.residuo : prevista;
    impostaRigaBonus(ctx, "CUNRAT", -rata);
}

}  // namespace

bool fnResiduoRateRecuperoBonusSub(const char* busta, Dec& residuo) {
    residuo = Dec{};
    RateRecupero r;
    if (!pianoRateRecupero(busta, r)) return false;
    residuo = r.residuo;
    return true;
}

void sbCausaleBonusCuneoRapportiPrecedentiSub(CalcoloBustaSubContext* ctx, bool conguaglio) {
    recuperoRapportiPrecedenti(ctx,
                               {"CUNRAP", ns::NS_CUNEO_PRECEDENTI_DA_RECUPERARE,
                                ns::NS_CUNEO_PRECEDENTI_RATA, ns::NS_CUNEO_PRECEDENTI_MESI},
                               conguaglio);
}

void sbCausaleDetrazioniRapportiPrecedentiSub(CalcoloBustaSubContext* ctx, bool conguaglio) {
    recuperoRapportiPrecedenti(ctx,
                               {"DETRAP", ns::NS_DETRAZIONI_PRECEDENTI_DA_RECUPERARE,
                                ns::NS_DETRAZIONI_PRECEDENTI_RATA,
                                ns::NS_DETRAZIONI_PRECEDENTI_MESI},
                               conguaglio);
}

bool sbImportoBonusErogatoSub(const char* busta, std::string_view personalizzazione,
                              bool ancheRiportate, Dec& totale, int& giorni) {
    const std::array<std::string_view, 1> classi{personalizzazione};
    bool letta = true;
    const bool aperto = sbScorriBustePrecedentiSub(busta, [&](const char* x) {
        if (!ancheRiportate && pds::lettera(x, sb::SB_AGGIORNATA) == 'S') return true;
        giorni += pds::intero(x, sb::SB_GIORNI_DETRAZIONE);
        letta = fnImportoCausaliBustaRegistrataSub(x, classi, false, totale, '+');
        return letta;
    });
    return aperto && letta;
}

void sbBonusRapportiPrecedentiSub(const char* ditta, const char* anagrafica, Dec& totale) {
    sbPerRapportiPrecedentiSub(pds::intero(ditta, pds::sub_ditte::DS_DITTA), anagrafica,
                               [&totale](const char* x) {
                                   if (pds::lettera(x, dp::DPR_PASSAGGIO_DIRETTO) == 'S' ||
                                       pds::lettera(x, dp::DPR_SOLO_CERTIFICAZIONE) == 'S')
                                       return;
                                   totale += pds::dec(x, bs::SBO_BONUS_EROGATO_RAPPORTO);
                               });
}

void sbCalcolaBonusIrpefSub(CalcoloBustaSubContext* ctx, Dec dovuto, bool conguaglio,
                            int sezione) {
    const char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5' && !principaleTipo5(b)) return;
    const std::string_view voce = annoPrecedenteAlConguaglio(ctx, conguaglio) ? "BIRPAP" : "BONIRP";
    if (!conguaglio && pds::lettera(a, sd::SD_BONUS_ANNUALE) != 'S') return;
    if (periodo(b) < 201405) return;
    if (!conguaglio && periodo(b) >= 202007) {
        sbEliminaRighePersonalizzazioneSub(ctx, "BONIRP");
        sbCancellaSezioneLog(ctx, sezione);
        return;
    }
    // A month with nothing due pays nothing: what remains can only be taken back at the
    // adjustment.
    if (!conguaglio && dovuto.segno() <= 0) {
        togliRigaBonus(ctx, voce, sezione);
        return;
    }
    std::vector<char> numerica;
    if (!leggiNumerica(ctx, numerica)) return;
    Dec precedentiRapporti, mesiPrecedenti;
    int giorniPrecedenti = 0;
    if (!giaErogato(ctx, voce, conguaglio, precedentiRapporti, mesiPrecedenti, giorniPrecedenti))
        return;
    const Dec residuo = dovuto - precedentiRapporti - mesiPrecedenti;
    const Dec m = conguaglio ? residuo : quotaMensile(ctx, residuo, giorniPrecedenti);
    if (m.zero()) {
        togliRigaBonus(ctx, voce, sezione);
        return;
    }
    impostaRigaBonus(ctx, voce, m);
}

void sbCalcolaBonusCuneoFiscaleSub(CalcoloBustaSubContext* ctx, char* e, Dec dovuto,
                                   bool conguaglio, int sezione, const Dec* minimo) {
    const char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5' && !principaleTipo5(b)) return;
    if (!conguaglio) {
        rateRecuperoBonus(ctx);
        if (ctx->motivoRifiuto[0] != '\0') return;
    }
    std::string_view voce = annoPrecedenteAlConguaglio(ctx, conguaglio) ? "CUNIAP" : "CUNIRP";
    const int anno = pds::intero(b, sb::SB_ANNO);
    if (!conguaglio && (pds::lettera(a, sd::SD_TRATTAMENTO_INTEGRATIVO) != 'S' ||
                        (anno > 2020 && pds::lettera(a, sd::SD_SENZA_TRATTAMENTO_MENSILE) == 'S')))
        return;
    if (conguaglio) {
        sbEliminaRighePersonalizzazioneSub(ctx, voce);
        sbEliminaRighePersonalizzazioneSub(ctx, "CUNRAT");
    }
    if (periodo(b) < 202007) return;
    if (!conguaglio && dovuto.segno() <= 0) {
        togliRigaBonus(ctx, voce, sezione);
        return;
    }
    std::vector<char> numerica;
    if (!leggiNumerica(ctx, numerica)) return;
    Dec m;
    if (!conguaglio) {
        sbCancellaSezioneLog(ctx, sezione);
        if (anno == 2020) {
            // The half-year's amount over its 184 days; a period that starts in June counts
            // only its days from July.
            const int inizio = pds::data(b, sb::SB_DATA_INIZIO);
            const int giorni =
                inizio <= core::numeroGiorno(2020, 6, 30) &&
                        pds::data(b, sb::SB_DATA_FINE) > core::numeroGiorno(2020, 6, 30)
                    ? giorniDaLuglio2020(b)
                    : pds::intero(b, sb::SB_GIORNI_DETRAZIONE);
            m = arrotondato(Dec::dividi(dovuto, Dec::daIntero(184)) * Dec::daIntero(giorni));
            if (m.segno() < 0) m = Dec{};
        } else {
            Dec precedentiRapporti, mesiPrecedenti;
            int giorniPrecedenti = 0;
            if (!giaErogato(ctx, voce, false, precedentiRapporti, mesiPrecedenti,
                            giorniPrecedenti))
                return;
            m = quotaMensile(ctx, dovuto - precedentiRapporti - mesiPrecedenti, giorniPrecedenti);
        }
    } else {
        Dec precedentiRapporti, mesiPrecedenti;
        int giorniPrecedenti = 0;
        if (!giaErogato(ctx, voce, true, precedentiRapporti, mesiPrecedenti, giorniPrecedenti))
            return;
        sbCancellaSezioneLog(ctx, sezione);
        sbImpostaLog(ctx, sezione, "&", e, sc::SC_BONUS_RECUPERATO_CONGUAGLIO, dovuto,
                     "Bonus spettante");
        sbSottraiLog(ctx, sezione, "&", e, sc::SC_BONUS_RECUPERATO_CONGUAGLIO, precedentiRapporti,
                     "Importo erogato precedenti rapporti");
        sbSottraiLog(ctx, sezione, "@", e, sc::SC_BONUS_RECUPERATO_CONGUAGLIO, mesiPrecedenti,
                     "Importo erogato mesi precedenti");
        m = arrotondato(pds::dec(e, sc::SC_BONUS_RECUPERATO_CONGUAGLIO));
        pds::setDec(e, sc::SC_BONUS_RECUPERATO_CONGUAGLIO, Dec{});
    }
    if (m.segno() < 0) {
        // The year's balance taken back: all of it, or the instalments that follow.
        const Dec daRecuperare = -m;
        pds::setDec(e, sc::SC_BONUS_DA_RECUPERARE, daRecuperare);
        Dec trattenuto = daRecuperare;
        if (minimo != nullptr) {
            if (daRecuperare > *minimo) {
                const Dec residuo = daRecuperare - *minimo;
                Dec recuperato = residuo;
                if (residuo > Dec::daIntero(SOGLIA_RATE)) {
                    voce = "CUNRAT";
                    recuperato = arrotondato(Dec::dividi(residuo, Dec::daIntero(NUMERO_RATE)));
                }
                trattenuto = *minimo + recuperato;
                pds::setDec(e, sc::SC_BONUS_RECUPERO, recuperato);
            }
        } else if (ctx->flagRicalcoloB == 0 && dovuto.zero() &&
                   daRecuperare > Dec::daIntero(SOGLIA_RATE) &&
                   fnOpzioneTabellaGeneraleSub(st::ST_BONUS_RECUPERO_A_RATE) == 'S' &&
                   pds::lettera(b, sbl::SBL_CONGUAGLIO_IN_CORSO) != 'S') {
            voce = "CUNRAT";
            trattenuto = arrotondato(Dec::dividi(daRecuperare, Dec::daIntero(NUMERO_RATE)));
        }
        pds::setDec(e, sc::SC_BONUS_RECUPERATO_CONGUAGLIO, trattenuto);
        if (minimo == nullptr) pds::setDec(e, sc::SC_BONUS_RECUPERO, trattenuto);
        m = -trattenuto;
    }
    if (m.zero()) {
        togliRigaBonus(ctx, voce, sezione);
        return;
    }
    impostaRigaBonus(ctx, voce, m);
}

int fnRecuperoBonusRateSub(CalcoloBustaSubContext* ctx, const char* e, Dec& importo) {
    importo = Dec{};
    if (ctx->flagRicalcoloB != 0) return 0;
    if (pds::dec(e, sc::SC_BONUS_DA_RECUPERARE) <= Dec::daIntero(SOGLIA_RATE) ||
        fnOpzioneTabellaGeneraleSub(st::ST_BONUS_RECUPERO_A_RATE) != 'S')
        return 0;
    if (!pds::dec(e, sc::SC_TRATTAMENTO_CONGUAGLIO).zero() ||
        pds::dec(e, sc::SC_ULTERIORE_DL3_CONGUAGLIO).segno() <= 0)
        return 0;
    if (rigaVoce(ctx, "CUNRAT") < 0) return 0;
    importo = pds::dec(e, sc::SC_ULTERIORE_DL3_CONGUAGLIO);
    return importo.segno() > 0 ? 1 : 0;
}

}  // namespace kal::collab
