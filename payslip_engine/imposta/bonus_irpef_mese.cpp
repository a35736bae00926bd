#include "payslip_engine/imposta/bonus_irpef_mese.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/passi_detrazioni.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/bonus_conguaglio.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/detrazione_lavoro.hpp"
#include "payslip_engine/imposta/driver_detrazioni.hpp"
#include "payslip_engine/imposta/giorni_primo_semestre.hpp"
#include "payslip_engine/imposta/scorri_buste_anno.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace dz = pds::detraz;
namespace nu = pds::numerica;
using core::Dec;

constexpr int CAMPO_LOG_BONUS = 29;
constexpr int ANNI_GIORNI = 365;

int mesiDi(const char* busta) {
    return pds::intero(busta, bu::BU_ANNO) * 12 + pds::intero(busta, bu::BU_MESE);
}

bool finestraBonus(const char* busta) {
    const int m = mesiDi(busta);
    return m >= 2014 * 12 + 5 && m <= 2020 * 12 + 6;
}

// The December (or November) payslip that carries the year's adjustment.
struct Ritrovamento {
    bool trovato = false;
    Dec reddito, imposta, detrazione;
};

int visitaConguaglio(char* busta, void* dati) {
    auto* r = static_cast<Ritrovamento*>(dati);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const bool aggiuntiva = genere == 'A' &&
                            pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' &&
                            pds::lettera(busta, bu::BU_SOTTOGENERE) == 'T';
    if (!aggiuntiva && genere != 'B') return 1;
    char nuovo[2048] = {};
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovo, 1, 0) != 0) return 1;
    r->reddito = pds::dec(nuovo, ab::AB_NC_REDDITO_ABITAZIONE_NOTAX);
    r->imposta = pds::dec(nuovo, ab::AB_NC_IMPOSTA_LORDA_ANNUA);
    r->detrazione = pds::dec(nuovo, ab::AB_NC_DETRAZIONE_LAVORO_ANNUA);
    r->trovato = true;
    return 2;
}

// The deduction for the capacity test: the recorded one with its days when the income is the
// declared one, otherwise the computed one; extended to the days of earlier employments.
Dec detrazionePerCapienza(const StrutturaCalcoloDetrazioni* s, const char* anagrafica,
                          const labor::svc5::StrutturaArchDipPrec& prec, Dec detrazione,
                          int giorni) {
    const Dec detrazionePrec = Dec::carica(prec.DetrazioneLavoro, 7);
    if (!detrazionePrec.zero() && prec.GiorniDetrazione != 0 && giorni != 0) {
        int totale = giorni + prec.GiorniDetrazione;
        if (totale > ANNI_GIORNI) totale = ANNI_GIORNI;
        detrazione = Dec::dividi(detrazione, Dec::daIntero(giorni)) * Dec::daIntero(totale);
    }
    (void)s;
    (void)anagrafica;
    return detrazione;
}

}  // namespace

Dec fnLimiteInferioreBonus(int anno) {
    return anno < 2018 ? Dec::daIntero(24000) : Dec::daIntero(24600);
}

Dec fnImpostaLordaScaglioni(const char* detraz, Dec reddito) {
    Dec imposta, resto = reddito;
    for (int i = 0; i < 10 && resto > Dec{}; ++i) {
        const Dec ampiezza = pds::dec(detraz, dz::DZ_AMPIEZZA_ANNUA, i);
        if (ampiezza.zero()) break;
        const Dec aliquota = pds::dec(detraz, dz::DZ_ALIQUOTA, i);
        const Dec quota = resto > ampiezza ? ampiezza : resto;
        imposta += Dec::dividi(quota * aliquota, Dec::daIntero(100));
        resto -= quota;
    }
    return fnArrotondaValutaDetrazioni(imposta);
}

bool fnLeggiDetrazAnnoSuccessivo(const StrutturaCalcoloDetrazioni* s, char* tabella) {
    const int conversione = s->busta == nullptr || fnIsBustaAggiornata(s->busta) == 0 ? 1 : 0;
    return labor::svc4::LeggiArchivioLire_Euro(s->anno + 1, 0, 'I', "/usr/base/detraz", tabella,
                                               conversione) == 1;
}

int fnConguaglioInAltraBusta(CalcoloBustaContext* ctx, const char* ditta, const char* busta,
                             const char* conguaglio, Dec* reddito, Dec* imposta, Dec* detrazione) {
    for (Dec* d : {reddito, imposta, detrazione})
        if (d != nullptr) *d = Dec{};
    if (busta == nullptr || ditta == nullptr) return 0;
    const int meseConguaglio = pds::intero(ditta, dt::DT_MESE_CONGUAGLIO);
    if (!((meseConguaglio == 11 || pds::lettera(ditta, dt::DT_CONGUAGLIO_AGGIUNTIVE) == 'S') &&
          pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_MESE) == 12))
        return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    Ritrovamento r;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, 12, dipendente, "A", 0, 12, 'A', 0, 0,
                                                       visitaConguaglio, &r);
    if (!r.trovato && meseConguaglio == 11)
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, 11, dipendente, "B", 0, 11, 'B', 0,
                                                           0, visitaConguaglio, &r);
    const char tipo = pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2);
    const bool cessazioneNon3 =
        pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' && tipo != '3';
    int esito = 0;
    if (r.trovato && !cessazioneNon3) {
        esito = 1;
    } else if ((r.trovato && cessazioneNon3) || tipo == '1' || tipo == '2' || cessazioneNon3) {
        esito = r.trovato ? 3 : 2;
        r = Ritrovamento{};
        if (conguaglio != nullptr) {
            r.reddito = pds::dec(conguaglio, ab::AB_NC_REDDITO_ABITAZIONE_NOTAX);
            r.imposta = pds::dec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA);
            r.detrazione = pds::dec(conguaglio, ab::AB_NC_DETRAZIONE_LAVORO_ANNUA);
        }
    }
    if (esito == 0) return 0;
    if (reddito != nullptr) {
        // The income of the bonuses leaves out the year's severance quota paid with the pay.
        Dec quir;
        if (ctx != nullptr) fnTotaleQuIRAnno(ctx, &quir);
        Dec v = r.reddito - quir +
                (conguaglio != nullptr ? pds::dec(conguaglio, ab::AB_NC_RIDUZIONI_ANNUE) : Dec{});
        *reddito = v < Dec{} ? Dec{} : v;
    }
    if (imposta != nullptr) *imposta = r.imposta;
    if (detrazione != nullptr) *detrazione = r.detrazione;
    return esito;
}

void sbBonusIrpefMeseConguaglioAltraBusta(StrutturaCalcoloDetrazioni* s, char* busta,
                                          char* anagrafica, Dec reddito, Dec imposta,
                                          Dec detrazione) {
    PassiDetrazioni p(s->log, s->tipo == DETRAZIONI_CONGUAGLIO ? -1 : CAMPO_LOG_BONUS);
    p.azzeraSezione();
    Dec{}.salva(s->importi->bonusIrpef, 7);
    char supplementare[4096] = {};
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementare, pds::intero(anagrafica, di::DIP_ANNO),
            pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) != 0 ||
        pds::lettera(supplementare, da::DA_BONUS_IRPEF) != 'S' || !finestraBonus(busta))
        return;
    const Dec superiore = fnLimiteSuperioreBonus(s->anno);
    if (reddito > superiore) return;
    if (!(imposta > detrazione) &&
        pds::lettera(supplementare, da::DA_BONUS_SENZA_CAPIENZA) != 'S') {
        s->senzaCapienza = 1;
        return;
    }
    char tabella[LUNGHEZZA_DETRAZ] = {};
    if (!fnLeggiDetrazAnnoSuccessivo(s, tabella)) return;
    Dec bonus = pds::dec(tabella, dz::DZ_BONUS_ANNUALE);
    if (reddito > fnLimiteInferioreBonus(s->anno)) {
        const Dec coeff = p.diviso("", superiore - reddito, "Reddito massimo", Dec::daIntero(2000),
                                   "Reddito complessivo", "Coefficiente di riproporzionamento");
        bonus = p.per("", coeff, "Coefficiente di riproporzionamento", bonus, "Bonus annuale", "");
    }
    Dec v = p.divisoIntero("", bonus, "", ANNI_GIORNI, "365", "");
    v = p.perIntero("", v, "", pds::intero(busta, bu::BU_GIORNI_DETRAZIONE), "Giorni detrazioni",
                    "");
    fnArrotondaValutaDetrazioni(v).salva(s->importi->bonusIrpef, 7);
}

void sbBonusIrpefMese(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s, char* anagrafica,
                      char* busta) {
    if (s == nullptr || s->importi == nullptr || anagrafica == nullptr || busta == nullptr) return;
    // 1. The year's adjustment made in another payslip gives its own figures.
    if (s->tipo != DETRAZIONI_CONGUAGLIO) {
        Dec reddito, imposta, detrazione;
        const int dove = fnConguaglioInAltraBusta(ctx, s->ditta, busta, s->secondaBusta, &reddito,
                                                  &imposta, &detrazione);
        if (dove == 1) {
            sbBonusIrpefMeseConguaglioAltraBusta(s, busta, anagrafica, reddito, imposta,
                                                 detrazione);
            return;
        }
        if (dove == 2 || dove == 3) return;
    }
    // 2. The limits of the year, the log of the bonus cleared.
    const Dec inferiore = fnLimiteInferioreBonus(pds::intero(anagrafica, di::DIP_ANNO));
    const Dec superiore = fnLimiteSuperioreBonus(pds::intero(anagrafica, di::DIP_ANNO));
    PassiDetrazioni p(s->log, s->tipo == DETRAZIONI_CONGUAGLIO ? -1 : CAMPO_LOG_BONUS);
    Dec{}.salva(s->importi->bonusIrpef, 7);
    p.azzeraSezione();

    // 3. Entitlement, window and income.
    char supplementare[4096] = {};
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementare, pds::intero(anagrafica, di::DIP_ANNO),
            pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) != 0 ||
        pds::lettera(supplementare, da::DA_BONUS_IRPEF) != 'S' || !finestraBonus(busta))
        return;
    Dec reddito = Dec::carica(s->redditoBonus, 7);
    if (reddito > superiore) return;
    // The deduction table of the computation's year, read by the computation.
    const char* tabella = s->detraz;
    if (pds::lettera(tabella, dz::DZ_TIPO) != 'I') return;

    // 4. The income of the capacity test and its gross tax.
    labor::svc5::StrutturaArchDipPrec prec;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&prec);
    if (s->numerica != nullptr &&
        labor::svc5::fnImpostaStruttura_ArchDipPrecW32(
            &prec, "pag", std::atoi(ctx->codiceDittaTesto), s->numerica) == 0)
        labor::svc5::fnSommaCampiArchivioDipPREC_W32(&prec);
    Dec altriDati;
    fnScorriBusteAnnoDipendente(busta, nullptr, nullptr, &altriDati, 0);
    Dec capienza =
        Dec::carica(s->reddito, 7) - pds::dec(anagrafica, di::DIP_REDDITO_ABITAZIONE) + altriDati;
    if (s->recordChiamante != nullptr)
        capienza += pds::dec(s->recordChiamante, ab::AB_IMPONIBILE_IRPEF_L208);
    Dec imposta = fnImpostaLordaScaglioni(tabella, capienza);

    // 5. The deduction of the test.
    const bool numericaValida =
        s->numerica != nullptr &&
        pds::dec(anagrafica, di::DIP_REDDITO_PRESUNTO) == Dec::carica(s->reddito, 7) &&
        s->tipo != DETRAZIONI_RICALCOLO && pds::intero(s->numerica, nu::NU_GIORNI_DETRAZIONE) != 0;
    Dec detrazione = numericaValida ? pds::dec(s->numerica, nu::NU_DETRAZIONE_LAVORO)
                                    : Dec::carica(s->importi->lavoroDipendente, 7);
    const int giorni =
        numericaValida ? pds::intero(s->numerica, nu::NU_GIORNI_DETRAZIONE) : s->giorniDetrazione;
    detrazione = detrazionePerCapienza(s, anagrafica, prec, detrazione, giorni);

    // 6. Without tax capacity, the 2020 wage supplements may give it.
    if (!reddito.zero() && !(imposta > detrazione) &&
        pds::lettera(supplementare, da::DA_BONUS_SENZA_CAPIENZA) != 'S') {
        char cig[7] = {};
        if (fnImportiCigAnno2020(ctx, busta, s->ditta, anagrafica, cig, 0) == 0) {
            s->senzaCapienza = 1;
            return;
        }
        const Dec aggiunta = Dec::carica(cig, 7);
        reddito += aggiunta;
        if (reddito > superiore) return;
        imposta = fnImpostaLordaScaglioni(tabella, capienza + aggiunta);
        if (pds::lettera(anagrafica, di::DIP_DETRAZIONI_LAVORATORE) == 'S') {
            auto copia = std::make_unique<StrutturaCalcoloDetrazioni>(*s);
            ImportiDetrazioni importiCopia = *s->importi;
            copia->importi = &importiCopia;
            (Dec::carica(copia->reddito, 7) + aggiunta).salva(copia->reddito, 7);
            sbCalcolaDetrazioneLavoroDipendente(copia.get());
            detrazione = detrazionePerCapienza(
                s, anagrafica, prec,
                fnArrotondaValutaDetrazioni(Dec::carica(importiCopia.lavoroDipendente, 7)),
                s->giorniDetrazione);
        }
        if (!(imposta > detrazione)) {
            s->senzaCapienza = 1;
            return;
        }
    }

    // 7. The amount of the year, by the deduction days.
    Dec bonus;
    if (reddito <= inferiore) {
        bonus = p.sposta("", pds::dec(tabella, dz::DZ_BONUS_ANNUALE), "Bonus annuale", "");
    } else {
        const Dec distanza = p.meno("", superiore, "Reddito massimo", reddito,
                                    "Reddito complessivo al netto del QuIR", "");
        const Dec coeff = p.diviso("", distanza, "", Dec::daIntero(2000), "",
                                   "Coefficiente di riproporzionamento");
        bonus = p.per("", coeff, "Coefficiente di riproporzionamento",
                      pds::dec(tabella, dz::DZ_BONUS_ANNUALE), "Bonus annuale", "");
    }
    int giorniBonus = s->giorniDetrazione + prec.GiorniDetrazione;
    if (giorniBonus > ANNI_GIORNI) giorniBonus = ANNI_GIORNI;
    Dec v = p.divisoIntero("", bonus, "", ANNI_GIORNI, "365", "");
    v = p.perIntero("", v, "", giorniBonus, "Giorni detrazione annui", "");
    fnArrotondaValutaDetrazioni(v).salva(s->importi->bonusIrpef, 7);
}

void sbBonusIrpefAnnualeConguaglio(CalcoloBustaContext* ctx, char* busta, char* anagrafica,
                                   Dec reddito, Dec imposta, Dec detrazione, Dec* bonus) {
    *bonus = Dec{};
    const int anno = pds::intero(anagrafica, di::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, di::DIP_NUMERO);
    char supplementare[4096] = {};
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementare, anno,
                                                                       dipendente, 1, 1) != 0 ||
        pds::lettera(supplementare, da::DA_BONUS_IRPEF) != 'S' || mesiDi(busta) < 2014 * 12 + 5)
        return;
    // The days of the payslip; a payslip of the second half of 2020 takes the first half's.
    int giorni = pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
    if (pds::intero(busta, bu::BU_ANNO) == 2020 && pds::intero(busta, bu::BU_MESE) >= 7) {
        char numerica[4096] = {};
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(numerica, anno, dipendente, 1, 1) != 0)
            return;
        giorni =
            fnGiorniDetrazionePrimoSemestre(ctx, numerica, ctx->recordDitta, busta, giorni, 1, 0);
    }
    const Dec superiore = fnLimiteSuperioreBonus(anno);
    if (reddito > superiore) return;
    if (!(imposta > detrazione) && pds::lettera(supplementare, da::DA_BONUS_SENZA_CAPIENZA) != 'S')
        return;
    char tabella[LUNGHEZZA_DETRAZ] = {};
    const int conversione = fnIsBustaAggiornata(busta) == 0 ? 1 : 0;
    if (labor::svc4::LeggiArchivioLire_Euro(anno + 1, 0, 'I', "/usr/base/detraz", tabella,
                                            conversione) != 1)
        return;
    PassiDetrazioni p(fnLogCalcoliContesto(ctx), -1);
    Dec b = pds::dec(tabella, dz::DZ_BONUS_ANNUALE);
    if (reddito > fnLimiteInferioreBonus(anno)) {
        const Dec distanza =
            p.meno("", superiore, "Reddito massimo", reddito, "Reddito complessivo", "");
        const Dec coeff = p.diviso("", distanza, "", Dec::daIntero(2000), "",
                                   "Coefficiente di riproporzionamento");
        b = p.per("", coeff, "Coefficiente di riproporzionamento", b, "Bonus annuale", "");
    }
    b = p.divisoIntero("", b, "", ANNI_GIORNI, "365", "");
    b = p.perIntero("", b, "", giorni, "Giorni detrazione mensili", "");
    *bonus = fnArrotondaValutaDetrazioni(b);
}

}  // namespace kal::payslip
