#include "payslip_engine/imposta/credito_dl32020.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/passi_detrazioni.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_semestri.hpp"
#include "payslip_engine/imposta/bonus_irpef_mese.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/confronto_imposta_detrazioni.hpp"
#include "payslip_engine/imposta/detrazione_lavoro.hpp"
#include "payslip_engine/imposta/giorni_primo_semestre.hpp"
#include "payslip_engine/imposta/ripartizione_detrazioni.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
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
namespace dz = pds::detraz;
namespace nu = pds::numerica;
using core::Dec;

constexpr int SEZIONE_CREDITO = 344;
constexpr int GIORNI_ANNO = 365;
// From 2024 the credit needs a gross tax above the work deduction less 75.00 a year, by the days
// of work in the year; up to 2023 the deduction itself.
constexpr int RIDUZIONE_CAPIENZA = 75;
constexpr int ANNO_RIDUZIONE_CAPIENZA = 2024;

int mesiDi(const char* busta) {
    return pds::intero(busta, bu::BU_ANNO) * 12 + pds::intero(busta, bu::BU_MESE);
}

bool leggiSupplementare(const char* anagrafica, char* supplementare) {
    return labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
               supplementare, pds::intero(anagrafica, di::DIP_ANNO),
               pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) == 0;
}

// The totals of the employee's earlier employments of the year.
labor::svc5::StrutturaArchDipPrec rapportiPrecedenti(CalcoloBustaContext* ctx,
                                                     const StrutturaCalcoloDetrazioni* s) {
    labor::svc5::StrutturaArchDipPrec prec;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&prec);
    if (ctx != nullptr && s->numerica != nullptr &&
        labor::svc5::fnImpostaStruttura_ArchDipPrecW32(
            &prec, "pag", std::atoi(ctx->codiceDittaTesto), s->numerica) == 0)
        labor::svc5::fnSommaCampiArchivioDipPREC_W32(&prec);
    return prec;
}

// The other data's amount of the payslips of the year not yet carried onto the numeric sheet:
// base payslips and additional payslips not taken as base, from July in 2020.
struct TotaleAltriDati {
    Dec totale;
};
int visitaAltriDati(char* busta, void* dati) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'B' && !(genere == 'A' && pds::lettera(busta, bu::BU_BASE_N) != 'N')) return 3;
    if (pds::intero(busta, bu::BU_ANNO) == 2020 && pds::intero(busta, bu::BU_MESE) < 7) return 3;
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 1;
    char altri[2048] = {};
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri, 1, 0) == 0)
        static_cast<TotaleAltriDati*>(dati)->totale +=
            pds::dec(altri, ab::AB_IMPONIBILE_IRPEF_L208);
    return 1;
}
Dec fnTotaliBusteAnnoCuneoFiscale(const char* busta) {
    TotaleAltriDati t;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE),
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), 0, visitaAltriDati, &t);
    return t.totale;
}

// The work deduction extended to the days of the earlier employments.
Dec estesaAiRapportiPrecedenti(const labor::svc5::StrutturaArchDipPrec& prec, Dec detrazione,
                               int giorni) {
    const Dec precedente = Dec::carica(prec.DetrazioneLavoro, 7);
    if (precedente.zero() || prec.GiorniDetrazione == 0 || giorni == 0) return detrazione;
    int totale = giorni + prec.GiorniDetrazione;
    if (totale > GIORNI_ANNO) totale = GIORNI_ANNO;
    return Dec::dividi(detrazione, Dec::daIntero(giorni)) * Dec::daIntero(totale);
}

}  // namespace

Dec fnDetrazioneCapienzaCredito(Dec detrazione, int annoTabella, int giorni) {
    if (annoTabella < ANNO_RIDUZIONE_CAPIENZA) return detrazione;
    if (giorni > GIORNI_ANNO) giorni = GIORNI_ANNO;
    if (giorni < 0) giorni = 0;
    const Dec riduzione = Dec::dividi(Dec::daIntero(RIDUZIONE_CAPIENZA) * Dec::daIntero(giorni),
                                      Dec::daIntero(GIORNI_ANNO));
    return detrazione - riduzione;
}

void sbBonusCuneoMese(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s, char* busta,
                      char* anagrafica, Dec reddito, Dec imposta, Dec detrazione) {
    PassiDetrazioni p(s->log, s->tipo == DETRAZIONI_CONGUAGLIO ? -1 : SEZIONE_CREDITO);
    Dec{}.salva(s->importi->creditoDL32020, 7);
    std::vector<char> supplementare(4096, 0);
    if (!leggiSupplementare(anagrafica, supplementare.data()) ||
        pds::lettera(supplementare.data(), da::DA_CREDITO_DL32020) != 'S' ||
        mesiDi(busta) < 2020 * 12 + 7)
        return;
    char tabella[LUNGHEZZA_DETRAZ] = {};
    if (!fnLeggiDetrazAnnoSuccessivo(s, tabella)) return;
    const int anno = pds::intero(tabella, dz::DZ_ANNO);
    const Dec limite = pds::dec(tabella, dz::DZ_CREDITO_LIMITE);
    if (reddito > (anno <= 2021 ? limite : pds::dec(tabella, dz::DZ_CREDITO_LIMITE_SUPERIORE)))
        return;
    if (!(imposta > fnDetrazioneCapienzaCredito(detrazione, anno, s->giorniDetrazione)) &&
        pds::lettera(supplementare.data(), da::DA_CREDITO_SENZA_CAPIENZA) != 'S') {
        s->senzaCapienza = 1;
        return;
    }
    char credito[7] = {};
    pds::dec(tabella, dz::DZ_CREDITO_DL32020).salva(credito, 7);
    if (anno >= 2022 && reddito > limite) {
        char massimo[7], lorda[7], lavoro[7];
        pds::dec(tabella, dz::DZ_CREDITO_DL32020).salva(massimo, 7);
        imposta.salva(lorda, 7);
        detrazione.salva(lavoro, 7);
        Dec{}.salva(credito, 7);
        fnConfrontaImpostaLordaDetrazioni(ctx, nullptr, &s->log, p.sezione(), anagrafica, busta,
                                          tabella, massimo, lorda, lavoro, nullptr, nullptr,
                                          nullptr, nullptr, credito, DETRAZIONI_CONGUAGLIO);
    }
    Dec v = p.divisoIntero("", Dec::carica(credito, 7), "Bonus annuale", GIORNI_ANNO, "365", "");
    v = p.perIntero("", v, "", pds::intero(busta, bu::BU_GIORNI_DETRAZIONE), "Giorni detrazioni",
                    "");
    fnArrotondaValutaDetrazioni(v).salva(s->importi->creditoDL32020, 7);
}

void sbBonusCuneoAnnualeConguaglio(CalcoloBustaContext* ctx, char* busta, char* anagrafica,
                                   Dec reddito, Dec imposta, Dec detrazione, Dec* credito) {
    *credito = Dec{};
    std::vector<char> supplementare(4096, 0);
    if (!leggiSupplementare(anagrafica, supplementare.data()) ||
        pds::lettera(supplementare.data(), da::DA_CREDITO_DL32020) != 'S' ||
        mesiDi(busta) < 2020 * 12 + 7)
        return;
    char tabella[LUNGHEZZA_DETRAZ] = {};
    const int conversione = fnIsBustaAggiornata(busta) == 0 ? 1 : 0;
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(anagrafica, di::DIP_ANNO) + 1, 0, 'I',
                                            "/usr/base/detraz", tabella, conversione) != 1)
        return;
    const int anno = pds::intero(tabella, dz::DZ_ANNO);
    const Dec limite = pds::dec(tabella, dz::DZ_CREDITO_LIMITE);
    if (reddito > (anno <= 2021 ? limite : pds::dec(tabella, dz::DZ_CREDITO_LIMITE_SUPERIORE)))
        return;
    // The tax must bear the work deduction (from 2024 less 75.00 by the year's deduction days).
    if (!(imposta >
          fnDetrazioneCapienzaCredito(detrazione, anno, pds::intero(busta, bu::BU_GIORNI_NOTAX))) &&
        pds::lettera(supplementare.data(), da::DA_CREDITO_SENZA_CAPIENZA) != 'S')
        return;
    // The year's credit; between the two limits, from 2022, what the year's deductions of the
    // adjustment leave over its gross tax, never above the credit.
    Dec annuo = pds::dec(tabella, dz::DZ_CREDITO_DL32020);
    if (anno >= 2022 && reddito > limite) {
        const char* nc = ctx->datiNuovoConguaglio;
        char massimo[7], lorda[7], risultato[7] = {};
        annuo.salva(massimo, 7);
        imposta.salva(lorda, 7);
        fnConfrontaImpostaLordaDetrazioni(
            ctx, nullptr, nullptr, -1, anagrafica, busta, tabella, massimo, lorda,
            pds::posto(nc, ab::AB_NC_DETRAZIONE_LAVORO_ANNUA),
            pds::posto(nc, ab::AB_NC_DETRAZIONE_CONIUGE_ANNUA),
            pds::posto(nc, ab::AB_NC_DETRAZIONE_FIGLI_ANNUA),
            pds::posto(nc, ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_ANNUA),
            pds::posto(nc, ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_ANNUA), risultato,
            DETRAZIONI_CONGUAGLIO);
        annuo = Dec::carica(risultato, 7);
        if (annuo.zero()) return;
    }
    PassiDetrazioni p(fnLogCalcoliContesto(ctx), -1);
    Dec v = p.divisoIntero("", annuo, "Bonus annuale", GIORNI_ANNO, "365", "");
    v = p.perIntero("", v, "", pds::intero(busta, bu::BU_GIORNI_DETRAZIONE),
                    "Giorni detrazione mensili", "");
    *credito = fnArrotondaValutaDetrazioni(v);
}

void sbCalcolaCreditoDL32020(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                             char* anagrafica, char* busta) {
    if (s == nullptr || s->importi == nullptr || anagrafica == nullptr || busta == nullptr) return;
    PassiDetrazioni p(s->log, s->tipo == DETRAZIONI_CONGUAGLIO ? -1 : SEZIONE_CREDITO);
    p.azzeraSezione();
    Dec{}.salva(s->importi->creditoDL32020, 7);

    // 1. The year's adjustment made in another payslip gives its own figures.
    if (s->tipo != DETRAZIONI_CONGUAGLIO) {
        Dec reddito, imposta, detrazione;
        const int dove = fnConguaglioInAltraBusta(ctx, s->ditta, busta, s->secondaBusta, &reddito,
                                                  &imposta, &detrazione);
        if (dove == 1) {
            sbBonusCuneoMese(ctx, s, busta, anagrafica, reddito, imposta, detrazione);
            return;
        }
        if (dove > 1) return;
    }
    // 2-3. Entitlement and the years of the credit.
    std::vector<char> supplementare(4096, 0);
    if (!leggiSupplementare(anagrafica, supplementare.data()) ||
        pds::lettera(supplementare.data(), da::DA_CREDITO_DL32020) != 'S')
        return;
    if (s->tipo != DETRAZIONI_CONGUAGLIO && pds::intero(busta, bu::BU_ANNO) > 2020 &&
        pds::lettera(supplementare.data(), da::DA_CREDITO_SOLO_2020) == 'S')
        return;
    const int annoTabella = pds::intero(s->detraz, dz::DZ_ANNO);
    if (annoTabella < 2020 || (annoTabella == 2020 && pds::intero(busta, bu::BU_MESE) < 7)) return;

    // 4. The income against the limits of the table's year.
    Dec reddito = Dec::carica(s->redditoBonus, 7);
    const Dec limite = pds::dec(s->detraz, dz::DZ_CREDITO_LIMITE);
    const Dec superiore = pds::dec(s->detraz, dz::DZ_CREDITO_LIMITE_SUPERIORE);
    if (reddito > (annoTabella <= 2021 ? limite : superiore)) return;

    // 5-6. The total income for the tax and its gross tax.
    const labor::svc5::StrutturaArchDipPrec prec = rapportiPrecedenti(ctx, s);
    Dec totale = Dec::carica(s->reddito, 7) - pds::dec(anagrafica, di::DIP_REDDITO_ABITAZIONE) +
                 Dec::carica(prec.ImponibileFiscale, 7) + fnTotaliBusteAnnoCuneoFiscale(busta);
    if (s->recordChiamante != nullptr)
        totale += pds::dec(s->recordChiamante, ab::AB_IMPONIBILE_IRPEF_L208);
    Dec imposta = fnImpostaLordaScaglioni(s->detraz, totale);

    // 7. The work deduction of the year.
    const bool numericaValida =
        s->numerica != nullptr && pds::dec(anagrafica, di::DIP_REDDITO_PRESUNTO) == reddito &&
        s->tipo != DETRAZIONI_RICALCOLO && pds::intero(s->numerica, nu::NU_GIORNI_DETRAZIONE) != 0;
    Dec detrazione;
    int giorni = s->giorniDetrazione;
    if (numericaValida) {
        detrazione = pds::dec(s->numerica, nu::NU_DETRAZIONE_LAVORO);
        giorni = pds::intero(s->numerica, nu::NU_GIORNI_DETRAZIONE);
    } else if (s->importi->lavoroDipendenteCalcolato != 0) {
        detrazione = Dec::carica(s->importi->lavoroDipendente, 7);
    } else {
        auto copia = std::make_unique<StrutturaCalcoloDetrazioni>(*s);
        ImportiDetrazioni importi = *s->importi;
        copia->importi = &importi;
        copia->log = LogCalcoliBinding{};
        sbCalcolaDetrazioneLavoroDipendente(copia.get());
        detrazione = fnArrotondaValutaDetrazioni(Dec::carica(importi.lavoroDipendente, 7));
    }
    detrazione = estesaAiRapportiPrecedenti(prec, detrazione, giorni);
    // The deduction the tax must exceed: the days of the credit's year.
    const int giorniCapienza = s->giorniDetrazione + prec.GiorniDetrazione;

    // 8. Without tax capacity: the wage supplements of 2020 may give it (other years have none).
    // An income of zero bears no tax and gets no credit either.
    if (!(imposta > fnDetrazioneCapienzaCredito(detrazione, annoTabella, giorniCapienza)) &&
        pds::lettera(supplementare.data(), da::DA_CREDITO_SENZA_CAPIENZA) != 'S') {
        if (pds::intero(anagrafica, di::DIP_ANNO) != 2020) {
            s->senzaCapienza = 1;
            return;
        }
        char cig[7] = {};
        if (fnImportiCigAnno2020(ctx, busta, s->ditta, anagrafica, cig, 1) == 0) {
            s->senzaCapienza = 1;
            return;
        }
        const Dec aggiunta = Dec::carica(cig, 7);
        reddito += aggiunta;
        if (reddito > limite) return;
        imposta = fnImpostaLordaScaglioni(s->detraz, totale + aggiunta);
        if (pds::lettera(anagrafica, di::DIP_DETRAZIONI_LAVORATORE) == 'S') {
            auto copia = std::make_unique<StrutturaCalcoloDetrazioni>(*s);
            ImportiDetrazioni importi = *s->importi;
            copia->importi = &importi;
            copia->log = LogCalcoliBinding{};
            (Dec::carica(copia->reddito, 7) + aggiunta).salva(copia->reddito, 7);
            sbCalcolaDetrazioneLavoroDipendente(copia.get());
            detrazione = estesaAiRapportiPrecedenti(
                prec, fnArrotondaValutaDetrazioni(Dec::carica(importi.lavoroDipendente, 7)),
                giorni);
        }
        if (!(imposta > fnDetrazioneCapienzaCredito(detrazione, annoTabella, giorniCapienza))) {
            s->senzaCapienza = 1;
            return;
        }
    }

    // 9-10. The credit of the year: whole up to the full-credit limit, from 2022 the excess of
    // the deductions over the tax up to the upper limit.
    Dec credito;
    if (reddito <= limite) {
        credito = annoTabella == 2020 ? pds::dec(s->detraz, dz::DZ_CREDITO_DL32020)
                                      : p.sposta("", pds::dec(s->detraz, dz::DZ_CREDITO_DL32020),
                                                 "Bonus annuale", "");
    } else {
        if (annoTabella < 2022 || reddito > superiore) return;
        char massimo[7], risultato[7] = {};
        pds::dec(s->detraz, dz::DZ_CREDITO_DL32020).salva(massimo, 7);
        Dec{}.salva(risultato, 7);
        fnConfrontaImpostaLordaDetrazioni(
            ctx, s, &s->log, p.sezione(), anagrafica, busta, s->detraz, massimo, nullptr,
            s->importi->lavoroDipendente, s->importi->coniuge, s->importi->figli,
            s->importi->figlioAlPostoConiuge, s->importi->altriFamiliari, risultato, s->tipo);
        credito = Dec::carica(risultato, 7);
        if (credito.zero()) return;
    }

    // 11. By the days of the year (not in 2020).
    if (annoTabella != 2020) {
        int giorniCredito = s->giorniDetrazione + prec.GiorniDetrazione;
        if (giorniCredito > GIORNI_ANNO) giorniCredito = GIORNI_ANNO;
        credito = p.divisoIntero("", credito, "", GIORNI_ANNO, "365", "");
        credito = p.perIntero("", credito, "", giorniCredito, "Giorni detrazione annui", "");
    }
    fnArrotondaValutaDetrazioni(credito).salva(s->importi->creditoDL32020, 7);
}

void sbCalcolaUlterioreDetrazioneDL32020(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                                         char* anagrafica, char* busta) {
    if (s == nullptr || s->importi == nullptr || anagrafica == nullptr || busta == nullptr) return;
    const bool conguaglio = s->tipo == DETRAZIONI_CONGUAGLIO;
    PassiDetrazioni p(
        s->log,
        conguaglio ? (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' ? 348 : 347) : -1);
    p.azzeraSezione();
    Dec{}.salva(s->importi->ulterioreDL32020, 7);
    s->importi->ulterioreCalcolata = 0;
    std::vector<char> supplementare(4096, 0);
    if (!leggiSupplementare(anagrafica, supplementare.data()) ||
        fnUlterioreDetrazioneDL32020Spettante(supplementare.data()) == 0)
        return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (anno < 2020 || (anno == 2020 && pds::intero(busta, bu::BU_MESE) < 7)) return;

    // 2. The income.
    Dec reddito = Dec::carica(s->redditoBonus, 7);
    if (conguaglio && s->secondaBusta != nullptr) {
        reddito = pds::dec(s->secondaBusta, ab::AB_NC_REDDITO_ABITAZIONE_NOTAX) +
                  pds::dec(s->secondaBusta, ab::AB_NC_RIDUZIONI_ANNUE);
        if (reddito < Dec{}) reddito = Dec{};
    }
    // 3. Between the first and the third limit, decreasing.
    const Dec primo = pds::dec(s->detraz, dz::DZ_ULTERIORE_PRIMO_LIMITE);
    const Dec secondo = pds::dec(s->detraz, dz::DZ_ULTERIORE_SECONDO_LIMITE);
    const Dec terzo = pds::dec(s->detraz, dz::DZ_ULTERIORE_TERZO_LIMITE);
    const Dec base = pds::dec(s->detraz, dz::DZ_ULTERIORE_BASE);
    const auto troncato = [](Dec v) { return Dec::daScalato(v.scalato() / 10 * 10); };
    Dec detrazione;
    if (reddito <= primo || reddito > terzo) return;
    if (reddito <= secondo) {
        detrazione = base;
        Dec lavoro = p.sposta("&", pds::dec(s->detraz, dz::DZ_ULTERIORE_AGGIUNTIVA),
                              "Detrazione aggiuntiva base", "");
        const Dec distanza = p.meno("&&&", secondo, "", reddito, "", "");
        const Dec ampiezza = p.meno("&&&", secondo, "", primo, "", "");
        const Dec rapporto = troncato(p.diviso("&&", distanza, "", ampiezza, "", ""));
        lavoro = p.per("&", lavoro, "", rapporto, "Correttivo", "");
        detrazione = p.piu("@", detrazione, "Detrazione base", lavoro, "Detrazione aggiuntiva", "");
    } else {
        detrazione = p.sposta("", base, "Detrazione base", "");
        const Dec distanza = p.meno("&&", terzo, "", reddito, "", "");
        const Dec ampiezza = p.meno("&&", terzo, "", secondo, "", "");
        const Dec rapporto = troncato(p.diviso("&", distanza, "", ampiezza, "", ""));
        detrazione = p.per("@", detrazione, "", rapporto, "Correttivo", "");
    }
    // 4-5. By the days.
    if (anno == 2020 && !conguaglio && s->tipo != DETRAZIONI_RIPROPORZIONAMENTO) {
        detrazione = fnArrotondaValutaDetrazioni(detrazione);
    } else {
        int totali = GIORNI_ANNO, spettanti = s->giorniDetrazione;
        if (anno == 2020) {
            // The adjustments of 2020 count the days of the second half-year: the deduction days
            // less those of the first half-year, from the numeric sheet, the payslips and the
            // earlier employments, and at the adjustment the solidarity-fund days of January to
            // June.
            totali = GIORNI_SECONDO_SEMESTRE_2020;
            int primoSemestre = fnGiorniDetrazionePrimoSemestre(ctx, s->numerica, s->ditta, busta,
                                                                s->giorniDetrazione, 1, 0);
            if (conguaglio) {
                const bool tuttoLAnno = fnPrimoMeseStessoMeseNonCessazione(s->ditta, busta) == 1 ||
                                        (ctx != nullptr && ctx->tipoConguaglio == 5);
                int fondoPrimo = 0;
                fnGiorniFondoSolidarietaSemestri(
                    s->ditta, busta, pds::intero(busta, bu::BU_DIPENDENTE), anno, 1,
                    tuttoLAnno ? 12 : pds::intero(busta, bu::BU_MESE), &fondoPrimo, nullptr, 0);
                primoSemestre += fondoPrimo;
            }
            primoSemestre = std::min(primoSemestre, s->giorniDetrazione == GIORNI_ANNO ? 181 : 182);
            spettanti = std::clamp(s->giorniDetrazione - primoSemestre, 0, totali);
        }
        if (spettanti > totali) spettanti = totali;
        detrazione = p.divisoIntero("", detrazione, "", totali, "Giorni detrazione totali", "");
        detrazione = fnArrotondaValutaDetrazioni(
            p.perIntero("", detrazione, "", spettanti, "Giorni detrazione spettanti", ""));
    }
    if (detrazione <= Dec{}) {
        p.azzeraSezione();
        return;
    }
    detrazione.salva(s->importi->ulterioreDL32020, 7);
    s->importi->ulterioreCalcolata = 1;
    (void)ctx;
}

}  // namespace kal::payslip
