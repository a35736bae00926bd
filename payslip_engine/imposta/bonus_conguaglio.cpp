#include "payslip_engine/imposta/bonus_conguaglio.hpp"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/passi_detrazioni.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/bonus_cuneo_fiscale.hpp"
#include "payslip_engine/imposta/bonus_irpef.hpp"
#include "payslip_engine/imposta/bonus_irpef_mese.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/confronto_imposta_detrazioni.hpp"
#include "payslip_engine/imposta/detrazione_lavoro.hpp"
#include "payslip_engine/imposta/driver_detrazioni.hpp"
#include "payslip_engine/imposta/giorni_primo_semestre.hpp"
#include "payslip_engine/imposta/reddito_detrazioni.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/calctrace/testi_log.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace dz = pds::detraz;
namespace rcb = pds::riga_causale_busta;
namespace sb = pds::sbuste;
using core::Dec;

constexpr int DIMENSIONE = 4096;
constexpr int GIORNI_ANNO = 365;
constexpr int GIORNI_SECONDO_SEMESTRE = 184;
constexpr int AMPIEZZA_FASCIA = 2000;

int mesiDi(const char* busta) {
    return pds::intero(busta, bu::BU_ANNO) * 12 + pds::intero(busta, bu::BU_MESE);
}

bool cessazione(const char* busta) {
    return pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
}

// January or February payslip of the company's deferred adjustment of the previous year.
bool differito(const CalcoloBustaContext* ctx, const char* busta) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    return (mese == 1 || mese == 2) &&
           mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
}

bool leggiDetraz(int anno, int conversione, std::vector<char>& tabella) {
    tabella.assign(DIMENSIONE, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'I', "/usr/base/detraz", tabella.data(),
                                               conversione) >= 1;
}

// The table of the final amount is read without conversion once the payslip is on the sheet.
int conversioneFinale(const char* busta) {
    return fnIsBustaAggiornata(busta) != 0 ? 0 : 1;
}

// The total income of the year for both measures: the adjustment's total income less the year's
// severance quota, plus the income added to it; never below zero.
Dec redditoComplessivo(CalcoloBustaContext* ctx, const char* conguaglio) {
    Dec quir;
    fnTotaleQuIRAnno(ctx, &quir);
    const Dec v = pds::dec(conguaglio, ab::AB_NC_REDDITO_DETRAZIONI) - quir +
                  pds::dec(conguaglio, ab::AB_NC_RIDUZIONI_ANNUE);
    return v < Dec{} ? Dec{} : v;
}

// The tax capacity: a gross tax of the year above the work deduction, or the waiver. Failing
// that, the tax on the income with the productivity pay taxed apart brought back decides; a
// missing table leaves the employee capable.
bool capiente(const char* conguaglio, char rinuncia, int annoTabella) {
    const Dec detrazione = pds::dec(conguaglio, ab::AB_NC_DETRAZIONE_LAVORO_ANNUA);
    if (pds::dec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA) > detrazione || rinuncia == 'S')
        return true;
    const Dec sostitutiva = pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO);
    if (sostitutiva.zero()) return false;
    std::vector<char> tabella;
    if (!leggiDetraz(annoTabella, 1, tabella)) return true;
    return fnImpostaLordaScaglioni(
               tabella.data(),
               sostitutiva + pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO)) > detrazione;
}

// The work deduction of the year on the income raised by the notional income: the deductions
// engine's proportioning on the adjustment's gross taxable income. Zero when the employee has no
// work deduction or no numeric sheet of the year.
Dec fnDetrazioneLavoroConFigurativo(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                                    Dec figurativo) {
    if (pds::lettera(anagrafica, di::DIP_DETRAZIONI_LAVORATORE) != 'S') return Dec{};
    auto r = std::make_unique<RecordDetrazioni>();
    std::memset(r.get(), 0, sizeof(RecordDetrazioni));
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            r->numerica, pds::intero(anagrafica, di::DIP_ANNO),
            pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) != 0)
        return Dec{};
    std::memcpy(r->anagrafica, anagrafica, DIMENSIONE_RECORD);
    auto s = std::make_unique<StrutturaCalcoloDetrazioni>();
    sbInizializzaStrutturaDetrazioni(s.get());
    ImportiDetrazioni importi{};
    sbAzzeraImportiDetrazioni(&importi);
    fnImpostaStrutturaCalcoloDetrazioni(ctx, s.get(), r.get(), busta, nullptr, 0, 0,
                                        DETRAZIONI_RIPROPORZIONAMENTO_LORDO, &importi);
    s->log = fnLogCalcoliContesto(ctx);
    sbImponibileLordoDeduzioni(ctx, s.get());
    (Dec::carica(s->reddito, 7) + figurativo).salva(s->reddito, 7);
    int anno = s->anno;
    if ((s->stessoMese != 0 && !cessazione(busta) && anno > 2007) ||
        pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5)
        --anno;
    if (labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'I', "/usr/base/detraz", s->detraz, 0) < 1)
        return Dec{};
    sbCalcolaDetrazioneLavoroDipendente(s.get());
    return fnArrotondaValutaDetrazioni(Dec::carica(importi.lavoroDipendente, 7));
}

// Without tax capacity, the wage supplements of 2020 counted as income may give it: the income
// raised by them (kept in `compagno`) within `limite` and a gross tax on it above the work
// deduction worked out again. True when they do; the companion record is then marked 'X'.
bool capienzaFigurativa(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                        const char* conguaglio, char* compagno, Dec& reddito, Dec limite,
                        int annoTabella) {
    char cig[7] = {};
    if (fnImportiCigAnno2020(ctx, busta, ctx->recordDitta, anagrafica, cig, 1) == 0) return false;
    const Dec figurativo = Dec::carica(cig, 7);
    reddito += figurativo;
    pds::setDec(compagno, sb::SB_REDDITO_CON_FIGURATIVO, reddito);
    if (reddito.zero() || reddito > limite) return false;
    std::vector<char> tabella;
    if (!leggiDetraz(annoTabella, 1, tabella)) return false;
    const Dec imposta = fnImpostaLordaScaglioni(
        tabella.data(), pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO) +
                            pds::dec(conguaglio, ab::AB_NC_IMPONIBILE_CONGUAGLIO) + figurativo);
    if (!(imposta > fnDetrazioneLavoroConFigurativo(ctx, anagrafica, busta, figurativo)))
        return false;
    pds::setLettera(compagno, sb::SB_BONUS_DA_REDDITO_FIGURATIVO, 'X');
    return true;
}

// The deduction days of January to June 2020: the first-half days of the sheet and of the
// company's payslips, capped at 181 (182 when the year's days are not 365). -1 when the numeric
// sheet cannot be read.
int fnGiorniPrimoSemestreConguaglio(CalcoloBustaContext* ctx, const char* anagrafica,
                                    const char* busta, int giorniAnno) {
    std::vector<char> numerica(DIMENSIONE, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), pds::intero(anagrafica, di::DIP_ANNO),
            pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) != 0)
        return -1;
    int giorni = fnGiorniDetrazionePrimoSemestre(ctx, numerica.data(), ctx->recordDitta, busta,
                                                 giorniAnno, 1, 0);
    const bool annoPrecedente = differito(ctx, busta) || ctx->tipoConguaglio == 5;
    const int anno = pds::intero(busta, bu::BU_ANNO) - (annoPrecedente ? 1 : 0);
    const int aMese = annoPrecedente ? 12 : pds::intero(busta, bu::BU_MESE);
    int giorniBuste = 0;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, aMese, ' ', 0, 0,
        fnSommaGiorniBusta, &giorniBuste);
    giorni += giorniBuste;
    const int tetto = giorniAnno == GIORNI_ANNO ? 181 : 182;
    return giorni > tetto ? tetto : giorni;
}

struct QuIRBuste {
    Dec totale;
};

// The severance quotas of an earlier payslip not yet on the sheet; an unpaid payslip that is
// not left out of the year counts nothing.
int fnSommaQuIRBusta(char* busta, void* dati) {
    auto* q = static_cast<QuIRBuste*>(dati);
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 1;
    if (pds::lettera(busta, bu::BU_NON_PAGATA) == 'S' &&
        pds::lettera(busta, bu::BU_NON_ATTIVO) != 'S')
        return 1;
    std::vector<char> causali(DIMENSIONE, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    for (const char* voce : {"QUIRCO", "QUIRFI"}) {
        char importo[7] = {};
        if (labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), importo, voce, 0) == 0)
            q->totale += Dec::carica(importo, 7);
    }
    return 1;
}

void logCoefficiente(PassiDetrazioni& p, Dec annuale, Dec coefficiente, Dec bonus) {
    p.scrivi("&& : 2.000,00 = " + calclog::testoItaliano(coefficiente, 5));
    p.scrivi("& " + calclog::testoItaliano(annuale, 2) + " x " +
             calclog::testoItaliano(coefficiente, 5) +
             " (Coefficiente di riproporzionamento) = " + calclog::testoItaliano(bonus, 2));
}

}  // namespace

int fnTotaleQuIRAnno(CalcoloBustaContext* ctx, Dec* quir) {
    *quir = Dec{};
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    std::vector<char> supplementari(DIMENSIONE, '\0');
    const int esito = labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
        supplementari.data(), pds::intero(anagrafica, di::DIP_ANNO),
        pds::intero(busta, bu::BU_DIPENDENTE), 1, 1);
    if (esito != 0) return esito;
    Dec totale = pds::dec(supplementari.data(), da::DA_QUIR_RIPORTATO);
    QuIRBuste q;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE),
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), 0, fnSommaQuIRBusta, &q);
    totale += q.totale;
    if (!(pds::lettera(busta, bu::BU_NON_PAGATA) == 'S' &&
          pds::lettera(busta, bu::BU_NON_ATTIVO) != 'S')) {
        for (int k = 0; k < riga_causale::NUMERO_RIGHE; ++k) {
            const char* r = riga(ctx, k);
            if (pds::intero(r, rcb::RCB_CODICE) <= 0) break;
            if (valori::unaDelle(r, {"QUIRCO", "QUIRFI"})) totale += pds::dec(r, rcb::RCB_IMPORTO);
        }
    }
    *quir = totale;
    return 0;
}

void sbCalcolaBonusIrpefConguaglio(CalcoloBustaContext* ctx, char* anagrafica,
                                   char* anagraficaSupplementare, char* busta, char* conguaglio,
                                   char* compagno, char* bonus, int campoLog) {
    // 1. The income limits of the year, the income, the log.
    const int annoFiscale = pds::intero(anagrafica, di::DIP_ANNO);
    const Dec inferiore = fnLimiteInferioreBonus(annoFiscale);
    const Dec superiore = fnLimiteSuperioreBonus(annoFiscale);
    Dec reddito = redditoComplessivo(ctx, conguaglio);
    Dec{}.salva(bonus, 7);
    const LogCalcoliBinding log = fnLogCalcoliContesto(ctx);
    if (campoLog == 30) calclog::cancella_campo_log(log, 30);
    if (campoLog == 24) {
        calclog::cancella_campo_log(log, 24);
        calclog::cancella_campo_log(log, 29);
    }
    // 2-5. Entitlement and tax capacity; without them the bonus of the year is nil and its
    // rows settle what was paid.
    const int annoRiferimento = pds::intero(busta, bu::BU_ANNO_FISCALE);
    const bool spetta =
        pds::lettera(anagraficaSupplementare, da::DA_BONUS_IRPEF) == 'S' &&
        mesiDi(busta) >= 2014 * 12 + 5 && !reddito.zero() && !(reddito > superiore) &&
        (capiente(conguaglio, pds::lettera(anagraficaSupplementare, da::DA_BONUS_SENZA_CAPIENZA),
                  annoRiferimento) ||
         capienzaFigurativa(ctx, anagrafica, busta, conguaglio, compagno, reddito, superiore,
                            annoRiferimento));
    if (spetta) {
        // 6. The days; in 2020 those of the first half only.
        int giorni = pds::intero(conguaglio, ab::AB_NC_GIORNI_CONGUAGLIO);
        if (annoFiscale == 2020 && mesiDi(busta) > 2020 * 12 + 6) {
            giorni = fnGiorniPrimoSemestreConguaglio(ctx, anagrafica, busta, giorni);
            if (giorni < 0) return;
        }
        // 7-9. The annual bonus, proportioned between the limits, by the days.
        std::vector<char> tabella;
        if (!leggiDetraz(annoFiscale, conversioneFinale(busta), tabella)) return;
        PassiDetrazioni p(log, campoLog);
        const Dec annuale = pds::dec(tabella.data(), dz::DZ_BONUS_ANNUALE);
        Dec b;
        if (!(reddito > inferiore)) {
            b = p.sposta("", annuale, "Bonus annuale", "");
        } else {
            Dec distanza = p.sposta("", superiore, "Reddito massimo", "");
            distanza = p.meno("", distanza, "", reddito, "Reddito complessivo", "");
            const Dec coefficiente = Dec::dividi(distanza, Dec::daIntero(AMPIEZZA_FASCIA));
            b = annuale * coefficiente;
            logCoefficiente(p, annuale, coefficiente, b);
        }
        b = p.divisoIntero("", b, "", GIORNI_ANNO, "365", "");
        b = p.perIntero("", b, "", giorni, "Giorni detrazione annui", "");
        valori::arrotonda(b, 0).salva(bonus, 7);
    }
    sbCalcolaBonusIrpef(ctx, anagrafica, anagraficaSupplementare, busta, conguaglio, bonus, 1,
                        campoLog);
}

void sbCalcolaBonusCuneoConguaglio(CalcoloBustaContext* ctx, char* anagrafica,
                                   char* anagraficaSupplementare, char* busta, char* conguaglio,
                                   char* compagno, char* credito, int campoLog) {
    // 1. The numeric sheet and the table of the year of the limits.
    const int annoFiscale = pds::intero(anagrafica, di::DIP_ANNO);
    std::vector<char> numerica(DIMENSIONE, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), annoFiscale, pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) != 0)
        return;
    int annoTabella = pds::intero(busta, bu::BU_ANNO_FISCALE);
    if ((differito(ctx, busta) && !cessazione(busta)) || ctx->tipoConguaglio == 5) --annoTabella;
    std::vector<char> limiti;
    if (!leggiDetraz(annoTabella, 1, limiti)) return;
    const Dec limite = pds::dec(limiti.data(), dz::DZ_CREDITO_LIMITE);
    const Dec limiteSuperiore = pds::dec(limiti.data(), dz::DZ_CREDITO_LIMITE_SUPERIORE);
    // 2. The income, the log.
    Dec reddito = redditoComplessivo(ctx, conguaglio);
    Dec{}.salva(credito, 7);
    const LogCalcoliBinding log = fnLogCalcoliContesto(ctx);
    if (campoLog == 350) calclog::cancella_campo_log(log, 350);
    if (campoLog == 345) {
        calclog::cancella_campo_log(log, 345);
        calclog::cancella_campo_log(log, 344);
    }
    // 3-5. Entitlement within the limit of the year, and tax capacity; without them the credit
    // of the year is nil and its rows settle what was paid.
    const Dec tetto = annoFiscale <= 2021 ? limite : limiteSuperiore;
    char* sbuste = ctx->datiSBuste != nullptr ? ctx->datiSBuste : compagno;
    const bool spetta =
        pds::lettera(anagraficaSupplementare, da::DA_CREDITO_DL32020) == 'S' &&
        mesiDi(busta) >= 2020 * 12 + 7 && !reddito.zero() && !(reddito > tetto) &&
        (capiente(conguaglio, pds::lettera(anagraficaSupplementare, da::DA_CREDITO_SENZA_CAPIENZA),
                  annoTabella) ||
         capienzaFigurativa(ctx, anagrafica, busta, conguaglio, sbuste, reddito, limite,
                            annoTabella));
    Dec c;
    if (spetta) {
        // 6. The days and their divisor; in 2020 the second half only.
        const int giorniAnno = pds::intero(conguaglio, ab::AB_NC_GIORNI_CONGUAGLIO);
        int giorni = giorniAnno > GIORNI_ANNO ? GIORNI_ANNO : giorniAnno;
        int divisore = GIORNI_ANNO;
        if (annoFiscale == 2020) {
            const int primo = fnGiorniPrimoSemestreConguaglio(ctx, anagrafica, busta, giorniAnno);
            if (primo < 0) return;
            giorni = giorniAnno - primo;
            if (giorni < 0) giorni = 0;
            if (giorni > GIORNI_SECONDO_SEMESTRE) giorni = GIORNI_SECONDO_SEMESTRE;
            divisore = GIORNI_SECONDO_SEMESTRE;
        }
        // 7-8. The annual credit, in the middle band what the deductions leave over the tax.
        std::vector<char> tabella;
        if (!leggiDetraz(annoFiscale, conversioneFinale(busta), tabella)) return;
        PassiDetrazioni p(log, campoLog);
        if (!(reddito > limite)) {
            c = p.sposta("", pds::dec(tabella.data(), dz::DZ_CREDITO_DL32020), "Bonus annuale", "");
        } else if (annoFiscale >= 2022) {
            char massimo[7], risultato[7] = {};
            pds::dec(tabella.data(), dz::DZ_CREDITO_DL32020).salva(massimo, 7);
            fnConfrontaImpostaLordaDetrazioni(
                ctx, nullptr, &log, campoLog, anagrafica, busta, tabella.data(), massimo,
                pds::posto(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA),
                pds::posto(conguaglio, ab::AB_NC_DETRAZIONE_LAVORO_ANNUA),
                pds::posto(conguaglio, ab::AB_NC_DETRAZIONE_CONIUGE_ANNUA),
                pds::posto(conguaglio, ab::AB_NC_DETRAZIONE_FIGLI_ANNUA),
                pds::posto(conguaglio, ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_ANNUA),
                pds::posto(conguaglio, ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_ANNUA), risultato, 3);
            c = Dec::carica(risultato, 7);
        }
        c = p.divisoIntero("", c, "", divisore, std::to_string(divisore).c_str(), "");
        c = p.perIntero("", c, "", giorni, "Giorni detrazione spettanti", "");
        c = valori::arrotonda(c, 0);
    }
    c.salva(credito, 7);
    pds::setDec(compagno, sb::SB_CREDITO_CUNEO_CONGUAGLIO, c);
    sbCalcolaBonusCuneoFiscale(ctx, anagrafica, anagraficaSupplementare, busta, conguaglio,
                               compagno, credito, 1, campoLog, nullptr);
}

}  // namespace kal::payslip
