/*
 * Computes the social contributions of a collaborator's payslip and writes them into the payslip
 * record held by the context. The entry point settles and rounds the taxable, then has the INPS
 * step split it over two yearly bands up to a ceiling, counting the earlier payslips of the year
 * and the collaborator's other employments. INAIL, ENPALS and the salary survey follow on the same
 * record. Two log sections go with two payslip fields, 1 with SB_IMPONIBILE_ARROTONDATO and 2 with
 * SB_IMPONIBILE_INPS, and are cleared or written together with them. A text in motivoRifiuto after
 * a step ends the computation where it is checked, with the fields already written left as they
 * are.
 */
#include "collab_payslip/contributi/contributi_inps_sub.hpp"

#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/busta_principale_sub.hpp"
#include "collab_payslip/contesto/chiamata_host_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contributi/enpals_sub.hpp"
#include "collab_payslip/contributi/imponibili_sub.hpp"
#include "collab_payslip/contributi/inail_sub.hpp"
#include "collab_payslip/contributi/rilevazione_salari_sub.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/contrib.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/contratti_collaborazione.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace cb = pds::sub_contrib;
namespace co = pds::contratt;
namespace rcb = pds::riga_causale_busta;

constexpr int CODICE_CONTRIB = 'A';

// The host's window over the other employments' amounts of the month.
constexpr int AZIONE_ALTRI_RAPPORTI = 18;

Dec val(const char* r, const pds::Campo& c, int k = 0) {
    return pds::dec(r, c, k);
}

void put(char* r, const pds::Campo& c, Dec v, int k = 0) {
    pds::setDec(r, c, v, k);
}

// In this code option 0 goes with contribution amounts and the month's totals, option 1 with
// bases, band rooms and exempt amounts. Mixing them up would make a base disagree with the amounts
// computed on it.
Dec arrotondato(Dec v, int opzione) { return fnArrotondatoSub(v, opzione); }

// The amount's percentage, as the payslip's amounts take it.
Dec perc(Dec base, Dec aliquota) { return fnPercentualeSub(base, aliquota); }

// The taxable of the earlier base payslips of the year not yet carried onto the numeric sheet.
Dec imponibileBustePrecedenti(const CalcoloBustaSubContext* ctx) {
    // An archive that does not open is reported and counts as no earlier taxable; the computation
    // goes on.
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return {};
    }
    const char* b = ctx->busta;
    const int anno = pds::intero(b, sb::SB_ANNO),
              collaboratore = pds::intero(b, sb::SB_COLLABORATORE);
    const int mese = pds::intero(b, sb::SB_MESE), numero = pds::intero(b, sb::SB_NUMERO);
    // The search key is the year's first possible payslip of the collaborator: month 1, with the
    // number left at zero.
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    pds::setIntero(r.data(), sb::SB_MESE, 1);
    Dec totale;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        // Records come in key order, so the first one of another type, year or collaborator ends
        // the walk.
        if (pds::lettera(r.data(), sb::SB_TIPO) != 'B' ||
            pds::intero(r.data(), sb::SB_ANNO) != anno ||
            pds::intero(r.data(), sb::SB_COLLABORATORE) != collaboratore)
            break;
        const int m = pds::intero(r.data(), sb::SB_MESE), n = pds::intero(r.data(), sb::SB_NUMERO);
        // These are skipped and not a reason to stop, since a later record may still count. For
        // payslip number 2 of May, number 1 of May and those of January to April are taken; number
        // 2 itself, stored by an earlier computation, is not.
        if (pds::lettera(r.data(), sb::SB_GENERE) != 'B' || m > mese ||
            (m == mese && n >= numero) || pds::lettera(r.data(), sb::SB_AGGIORNATA) == 'S')
            continue;
        totale = totale + val(r.data(), sb::SB_IMPONIBILE_INPS);
    }
    return totale;
}

// What the walk over the earlier employments gathers: the taxable of the months before the
// payslip's month and of the month itself.
struct AltriRapporti {
    // The payslip's month, from 1 to 12, to be set before the walk; the visitor compares the flags
    // with it.
    int mese = 0;
    Dec prima, corrente;
};

// One earlier employment: its INPS taxable spread evenly over its months (over the months it
// flags when it does not say how many), each month it flags before the payslip's month and the
// month itself taking one share.
int fnVisitaAltroRapportoSub(char* record, void* dati) {
    namespace dp = pds::dipprec;
    auto* a = static_cast<AltriRapporti*>(dati);
    int prima = 0, corrente = 0, flaggati = 0;
    // Flag k stands for month k + 1. Flags after the payslip's month are counted in `flaggati` but
    // take no share.
    for (int k = 0; k < dp::DPR_MESI_RAPPORTO.ripetizioni; ++k) {
        if (pds::lettera(record, dp::DPR_MESI_RAPPORTO, k) != 'X') continue;
        ++flaggati;
        if (k + 1 < a->mese) ++prima;
        if (k + 1 == a->mese) ++corrente;
    }
    int mesi = pds::intero(record, dp::DPR_NUMERO_MESI_IMPONIBILE);
    if (mesi <= 0) mesi = flaggati;
    // With neither a number of months nor a flag there is nothing to divide by: the employment is
    // passed over and the walk continues.
    if (mesi <= 0) return labor::svc5::VISITA_DIPPREC_PROSEGUI;
    // A taxable of 12,000 over 6 months, flagged January to June, gives 2,000 a month: for an
    // April payslip 6,000 go to the months before and 2,000 to the month itself. The sums add up
    // over the employments visited.
    const Dec mensile = Dec::dividi(pds::dec(record, dp::DPR_IMPONIBILE_INPS), Dec::daIntero(mesi));
    a->prima += mensile * Dec::daIntero(prima);
    a->corrente += mensile * Dec::daIntero(corrente);
    return labor::svc5::VISITA_DIPPREC_PROSEGUI;
}

// Empties both bands, the rates and the taxables, together with their log sections.
// SB_CONTRIBUTI_AZIENDA is not touched: the caller must clear it or run totaliFinali, which sums
// it again from the emptied bands.
void azzeraContributi(CalcoloBustaSubContext* ctx, bool conRitenute) {
    char* b = ctx->busta;
    put(b, sb::SB_IMPONIBILE_INPS, Dec{});
    sbCancellaSezioneLog(ctx, 2);
    if (conRitenute) put(b, sb::SB_RITENUTE_INPS, Dec{});
    for (int k = 0; k < 2; ++k) {
        put(b, sb::SB_BASE_FASCIA, Dec{}, k);
        put(b, sb::SB_IMPORTO_B, Dec{}, k);
        put(b, sb::SB_IMPORTO_A, Dec{}, k);
        put(b, sb::SB_ALIQUOTA, Dec{}, k);
        put(b, sb::SB_ALIQUOTA_COLLABORATORE_FASCIA, Dec{}, k);
        put(b, sb::SB_MARGINE_FASCIA, Dec{}, k);
    }
    put(b, sb::SB_ALIQUOTA_TOTALE, Dec{});
    put(b, sb::SB_ALIQUOTA_COLLABORATORE, Dec{});
    put(b, sb::SB_IMPONIBILE_ARROTONDATO, Dec{});
    sbCancellaSezioneLog(ctx, 1);
    put(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, Dec{});
    put(b, sb::SB_IMPONIBILE, Dec{});
    put(b, sb::SB_IMPONIBILE_SECONDO, Dec{});
    put(b, sb::SB_PERCENTUALE_FASCIA_1, Dec{});
    put(b, sb::SB_PERCENTUALE_FASCIA_2, Dec{});
}

// The share of a band's room when another employment shares the month: the percentage (four
// decimals) and the room it gives.
struct Quota {
    Dec percentuale, base;
};
// `x` is this payslip's taxable of the month and `w` that of the other employments. A room of
// 1,000 with x 600 and w 200 gives 75 % and 750. Without other employments the whole room goes to
// this payslip.
Quota quota(Dec margine, Dec x, Dec w) {
    if (w.zero()) return {Dec::daIntero(100), margine};
    // KalArrot works on the stored seven-byte form, so the value goes out to `p` and back. The
    // room is taken from the rounded percentage, so that it agrees with the percentage the payslip
    // shows.
    char p[7];
    Dec::dividi(x * Dec::daIntero(100), x + w).salva(p, 7);
    base::KalArrot(p, 0, 3, 7, 4, 42);
    const Dec percentuale = Dec::carica(p, 7);
    return {percentuale, perc(margine, percentuale)};
}

// Totals that every road of the computation ends with.
void totaliFinali(CalcoloBustaSubContext* ctx, Dec x, Dec w) {
    char* b = ctx->busta;
    put(b, sb::SB_SECONDA_BASE_CONTRIBUTIVA, arrotondato(x, 0));
    put(b, sb::SB_IMPONIBILE_ALTRI_RAPPORTI, arrotondato(w, 0));
    // Totals are the sums of the two bands as they stand in the payslip, so the band amounts must
    // be final before this runs.
    put(b, sb::SB_RITENUTE_INPS, val(b, sb::SB_IMPORTO_B, 0) + val(b, sb::SB_IMPORTO_B, 1));
    put(b, sb::SB_CONTRIBUTI_AZIENDA, val(b, sb::SB_IMPORTO_A, 0) + val(b, sb::SB_IMPORTO_A, 1));
    // The additional amount goes both to the total and to band 1, which keeps the total equal to
    // the sum of the bands. The collaborator's one below is treated in the same way.
    const Dec extraAzienda = val(b, sb::SB_CONTRIBUTO_AGGIUNTIVO_AZIENDA);
    if (!extraAzienda.zero()) {
        put(b, sb::SB_CONTRIBUTI_AZIENDA, val(b, sb::SB_CONTRIBUTI_AZIENDA) + extraAzienda);
        put(b, sb::SB_IMPORTO_A, val(b, sb::SB_IMPORTO_A, 0) + extraAzienda, 0);
    }
    const Dec extraCollaboratore = val(b, sb::SB_CONTRIBUTO_AGGIUNTIVO_COLLABORATORE);
    if (!extraCollaboratore.zero()) {
        put(b, sb::SB_RITENUTE_INPS, val(b, sb::SB_RITENUTE_INPS) + extraCollaboratore);
        put(b, sb::SB_IMPORTO_B, val(b, sb::SB_IMPORTO_B, 0) + extraCollaboratore, 0);
    }
    // The month's taxable adds the two values already rounded and stored above, so that it matches
    // what the payslip shows.
    const Dec mese =
        val(b, sb::SB_SECONDA_BASE_CONTRIBUTIVA) + val(b, sb::SB_IMPONIBILE_ALTRI_RAPPORTI);
    put(b, sb::SB_IMPONIBILE_MESE, mese, 0);
    put(b, sb::SB_IMPONIBILE_MESE, mese, 1);
    // This comes last so that the withholding ends at zero even when an additional amount has just
    // been added to it. The company's contributions stay.
    if (pds::lettera(b, sb::SB_SENZA_QUOTA_COLLABORATORE) == 'N') {
        put(b, sb::SB_RITENUTE_INPS, Dec{});
        put(b, sb::SB_ALIQUOTA_COLLABORATORE, Dec{});
        put(b, sb::SB_ALIQUOTA_COLLABORATORE_FASCIA, Dec{}, 0);
        put(b, sb::SB_ALIQUOTA_COLLABORATORE_FASCIA, Dec{}, 1);
    }
}

}  // namespace

// Both results are set to zero first, so a missing numeric sheet, a failed set-up or an archive
// without records leaves zero amounts. Only the last month decides the split; the first is not
// used.
void fnImponibileAltriRapportiSub(const char* numerica, int /*meseDa*/, int meseA, Dec* prima,
                                  Dec* corrente, int ditta) {
    *prima = Dec{};
    *corrente = Dec{};
    if (numerica == nullptr) return;
    labor::svc5::StrutturaArchDipPrec s;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&s);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(&s, "sub", ditta, numerica) != 0) return;
    AltriRapporti a;
    a.mese = meseA;
    // The sums are copied out only after a read with a positive result; otherwise whatever the
    // visitor gathered is dropped.
    if (labor::svc5::fnLetturaArchivioDipPREC_W32(&s, fnVisitaAltroRapportoSub, &a) <= 0) return;
    *prima = a.prima;
    *corrente = a.corrente;
}

// Sums what the pay items bring to the contribution taxable, each according to its subjection
// code. The rows end at the first without a code: an item after a free row is not counted.
Dec fnImponibileCausaliPrevSub(const CalcoloBustaSubContext* ctx) {
    Dec totale;
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k) {
        const char* r = ctx->righe[k];
        const Dec importo = importoRiga(r);
        switch (assoggettamentoPrevidenziale(r)) {
            // These codes add nothing here. Code 5 reaches the taxable through
            // SB_IMPONIBILE_PREV_ASSOGG5, and code 6 is added to the collaborator's amount through
            // totaleAssoggettamentoPrev6.
            case '0':
            case '2':
            case '3':
            case '5':
            case '6':
                break;
            case '4': {
                // Code 4 counts the amount less a percentage: 200 at 30 % adds 140. A percentage
                // of zero adds nothing, not the whole amount.
                const Dec p = pds::dec(r, rcb::RCB_PERCENTUALE_DETRATTA);
                if (!p.zero()) totale = totale + importo - perc(importo, p);
                break;
            }
            case '7': {
                const char regime = pds::lettera(r, rcb::RCB_TIPO_LIMITE_PREVIDENZIALE);
                // The limit is for the whole item when the unit is 'M', otherwise it is multiplied
                // by RCB_ORE. With a limit of 5, a quantity of 20 and an amount of 130 the part is
                // 100: regime 'E' adds the 30 above it, 'L' the 100; another regime adds nothing.
                Dec parte = pds::dec(r, rcb::RCB_LIMITE_PREVIDENZIALE);
                if (pds::lettera(r, rcb::RCB_UNITA) != 'M')
                    parte = parte * pds::dec(r, rcb::RCB_ORE);
                if (regime == 'E') {
                    const Dec resto = importo - parte;
                    if (resto.segno() > 0) totale = totale + resto;
                } else if (regime == 'L') {
                    totale = totale + parte;
                }
                break;
            }
            // Any other code, blank included, counts the whole amount.
            default:
                totale = totale + importo;
        }
    }
    return totale;
}

// Answers 1 when band 1 is to pay on half its base. A payslip without a contract, or one whose
// contract cannot be read, answers 0.
int fnRegimeMetaContributiSub(const CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    const int numero = pds::intero(b, sb::SB_NUMERO_CONTRATTO);
    if (numero == 0) return 0;
    std::vector<char> c(labor::stores::LUNGHEZZA_CONTRATTO, '\0');
    if (labor::stores::fnLeggiContrattoCollaborazioneW32(pds::intero(b, sb::SB_ANNO_CONTRATTO),
                                                         pds::intero(b, sb::SB_COLLABORATORE),
                                                         numero, c.data(), 1) == 0)
        return 0;
    // The payment date decides, not the month worked: June 2023 paid on 5 July 2023 is inside.
    // Both ends are included, and a contract with no end date falls outside because the payment
    // comes after zero.
    const int32_t pagamento = pds::data(b, sb::SB_DATA_PAGAMENTO);
    return pds::lettera(c.data(), co::CO_MEZZO_IMPONIBILE) == 'S' &&
                   pagamento >= core::numeroGiorno(2023, 7, 1) &&
                   pagamento <= pds::data(c.data(), co::CO_DATA_MEZZO_IMPONIBILE)
               ? 1
               : 0;
}

// Needs SB_IMPONIBILE_INPS already set, and accepts a null `numerica`, which means no other
// employments. The year is seen as a line: `a` is where it stood before the month, `x` this
// payslip's part, `w` the other employments' part, and bTot the point reached.
void sbCalcolaContributiINPSSub(Dec precedenti, const char* numerica, CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    if (val(b, sb::SB_IMPONIBILE_INPS).segno() <= 0) {
        azzeraContributi(ctx, true);
        put(b, sb::SB_CONTRIBUTI_AZIENDA, Dec{});
        put(b, sb::SB_BASE_CAUSALI, Dec{}, 0);
        return;
    }
    const Dec prima = ctx->imponibileINPSPrecedente + precedenti;
    // Other employments of the year: before the payslip's month (p) and in it (w).
    Dec p, w;
    fnImponibileAltriRapportiSub(numerica,
                                 core::dataDaNumero(pds::data(b, sb::SB_DATA_INIZIO)).mese,
                                 core::dataDaNumero(pds::data(b, sb::SB_DATA_FINE)).mese, &p, &w,
                                 std::atoi(ctx->dittaTesto));
    // The month's taxable is built from its components. SB_IMPONIBILE_INPS serves only for the
    // test above and is rewritten from the bands further down.
    const Dec x = val(b, sb::SB_IMPORTO_517) + fnImponibileCausaliPrevSub(ctx) +
                  val(b, sb::SB_IMPORTO_AGGIUNTO_IMPONIBILE) +
                  val(b, sb::SB_IMPONIBILE_PREV_ASSOGG5);
    Dec a = prima + p;
    Dec bTot = a + x + w;

    std::vector<char> t(cb::tracciato.lunghezza, '\0');
    const int codice = pds::intero(b, sb::SB_CODICE_CONTRIBUTO);
    const bool tabella =
        codice > 0 && labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_CONTRIB,
                                                          "/usr/sub/base/contrib", t.data(), 1) > 0;
    if (!tabella) {
        totaliFinali(ctx, x, w);
        return;
    }
    const Dec m = ctx->massimaleINPS;
    // With another employment in the month that takes the year past a band, the host may
    // correct the two amounts of the other employments.
    const Dec soglia = val(t.data(), cb::CB_SOGLIA_FASCIA_1);
    // Asked only when another employment shares the month and the year passes the threshold, or
    // the ceiling where there is no threshold. The mark '#' suppresses the question.
    if (!w.zero() && (bTot > (soglia.zero() ? m : soglia) || bTot > m) &&
        pds::lettera(b, sb::SB_SENZA_DOMANDA_MASSIMALE) != '#') {
        char corrente[7], precedente[7];
        w.salva(corrente, 7);
        p.salva(precedente, 7);
        ArgomentiHostSub argomenti;
        // The order matters: the month's amount goes in the first buffer and the earlier months'
        // in the second, seven bytes each, and both are read back from the same place.
        argomenti.buffer1 = corrente;
        argomenti.buffer2 = precedente;
        fnChiamaHostSub(ctx, AZIONE_ALTRI_RAPPORTI, argomenti);
        w = Dec::carica(corrente, 7);
        p = Dec::carica(precedente, 7);
        // Both points depend on the two amounts just read back, so they are worked out again
        // before the bands are chosen.
        a = prima + p;
        bTot = a + x + w;
    }
    // The ceiling was used up before this month, exactly reached included: no contribution is due,
    // yet the month's taxable is still recorded by the totals.
    if (!m.zero() && a >= m) {
        azzeraContributi(ctx, true);
        totaliFinali(ctx, x, w);
        return;
    }
    const bool meta = fnRegimeMetaContributiSub(ctx) != 0;
    const bool senzaQuota = pds::lettera(b, sb::SB_SENZA_QUOTA_COLLABORATORE) == 'N';
    const Dec tot1 = val(t.data(), cb::CB_ALIQUOTA_TOTALE_1);
    // With a zero collaborator rate the company's share, total less collaborator, becomes the
    // whole rate: with 24 and 8 it goes from 16 to 24.
    const Dec col1 = senzaQuota ? Dec{} : val(t.data(), cb::CB_ALIQUOTA_COLLABORATORE_1);
    const Dec tot2 = val(t.data(), cb::CB_ALIQUOTA_TOTALE_2);
    const Dec col2 = senzaQuota ? Dec{} : val(t.data(), cb::CB_ALIQUOTA_COLLABORATORE_2);
    Dec s = val(t.data(), cb::CB_SOGLIA_FASCIA_1);
    // One band up to the ceiling when the table gives no threshold.
    if (s.zero()) s = m;

    // Five cases place the stretch from `a` to bTot against threshold and ceiling. The examples
    // below take a threshold of 40,000, a ceiling of 100,000 and no other employment. A margin is
    // the room of the band for the month, a base this payslip's share of it.
    Dec base1, base2, margine1, margine2;
    Quota q1{Dec::daIntero(100), {}}, q2{Dec::daIntero(100), {}};
    if (a > s && bTot > m) {
        // Already in band 2 and going past the ceiling: from 95,000 with 8,000 more, 5,000 are
        // charged and 3,000 are not.
        margine2 = m - a;
        q2 = quota(margine2, x, w);
        base2 = q2.base;
    } else if (a > s) {
        // Wholly inside band 2. The room is the month's entire taxable, so without other
        // employments the base is simply `x`.
        margine2 = bTot - a;
        q2 = quota(margine2, x, w);
        base2 = w.zero() ? x : q2.base;
    } else if (bTot >= m) {
        // From band 1 past the ceiling: from 39,000 with 70,000 more, 1,000 fall in band 1, the
        // full 60,000 in band 2, and 9,000 are not charged.
        margine1 = s - a;
        margine2 = m - s;
        q1 = quota(margine1, x, w);
        q2 = quota(margine2, x, w);
        base1 = q1.base;
        base2 = q2.base;
    } else if (bTot >= s) {
        // Across the threshold: from 38,000 with 5,000 more, 2,000 fall in band 1 and 3,000 in
        // band 2.
        margine1 = s - a;
        margine2 = bTot - s;
        q1 = quota(margine1, x, w);
        q2 = quota(margine2, x, w);
        base1 = q1.base;
        base2 = q2.base;
    } else {
        // Wholly inside band 1: nothing is shared out, even with another employment, and the
        // percentage stays at 100.
        base1 = x;
        margine1 = x;
    }
    // The sports compensation exempt from contributions leaves the band-1 base and its room.
    if (!ctx->esenteContributiSportivi.zero() && (base1.segno() > 0 || margine1.segno() > 0)) {
        // Base and room are reduced alike and stop at zero; an exempt amount larger than band 1
        // does not pass to band 2.
        base1 = base1 - ctx->esenteContributiSportivi;
        if (base1.segno() < 0) base1 = Dec{};
        margine1 = margine1 - ctx->esenteContributiSportivi;
        if (margine1.segno() < 0) margine1 = Dec{};
    }
    // Kept before rounding for SB_IMPONIBILE_NON_ARROTONDATO, which is written after the bases
    // have been rounded.
    const Dec non1 = base1, non2 = base2;
    base1 = arrotondato(base1, 1);
    base2 = arrotondato(base2, 1);
    put(b, sb::SB_BASE_FASCIA, base1, 0);
    put(b, sb::SB_BASE_FASCIA, base2, 1);
    // Under the half-base regime the band-1 rates apply to half of its base.
    const Dec base1Contributi = meta ? Dec::dividi(base1, Dec::daIntero(2)) : base1;
    // At rates of 24 in total and 8 for the collaborator, a base of 1,000 gives the company 160
    // and the collaborator 80; under the half-base regime 80 and 40. SB_BASE_FASCIA has received
    // the full base.
    put(b, sb::SB_IMPORTO_A, arrotondato(perc(base1Contributi, tot1 - col1), 0), 0);
    put(b, sb::SB_IMPORTO_B, arrotondato(perc(base1Contributi, col1), 0), 0);
    put(b, sb::SB_IMPORTO_A, arrotondato(perc(base2, tot2 - col2), 0), 1);
    put(b, sb::SB_IMPORTO_B, arrotondato(perc(base2, col2), 0), 1);

    // The rates shown.
    const bool conFascia1 =
        !val(b, sb::SB_IMPORTO_A, 0).zero() || !val(b, sb::SB_IMPORTO_B, 0).zero();
    const bool conFascia2 =
        !val(b, sb::SB_IMPORTO_A, 1).zero() || !val(b, sb::SB_IMPORTO_B, 1).zero();
    // A single rate is shown only when one band alone has amounts. With both bands charged no one
    // rate describes the payslip, so the field is zero and the per-band rates tell the two apart.
    put(b, sb::SB_ALIQUOTA_TOTALE,
        conFascia1 && !conFascia2 ? tot1 : (conFascia2 && !conFascia1 ? tot2 : Dec{}));
    put(b, sb::SB_ALIQUOTA_COLLABORATORE,
        conFascia1 && !conFascia2 ? col1 : (conFascia2 && !conFascia1 ? col2 : Dec{}));
    // Both rates of a band depend on the company's amount: where that is zero, the collaborator's
    // rate is left at zero too.
    const bool rate1 = !base1.zero() && !val(b, sb::SB_IMPORTO_A, 0).zero();
    const bool rate2 = !base2.zero() && !val(b, sb::SB_IMPORTO_A, 1).zero();
    put(b, sb::SB_ALIQUOTA, rate1 ? tot1 : Dec{}, 0);
    put(b, sb::SB_ALIQUOTA_COLLABORATORE_FASCIA, rate1 ? col1 : Dec{}, 0);
    put(b, sb::SB_ALIQUOTA, rate2 ? tot2 : Dec{}, 1);
    put(b, sb::SB_ALIQUOTA_COLLABORATORE_FASCIA, rate2 ? col2 : Dec{}, 1);
    put(b, sb::SB_MARGINE_FASCIA, arrotondato(margine1, 1), 0);
    put(b, sb::SB_MARGINE_FASCIA, arrotondato(margine2, 1), 1);
    put(b, sb::SB_PERCENTUALE_FASCIA_1,
        val(b, sb::SB_MARGINE_FASCIA, 0).zero() ? Dec{} : q1.percentuale);
    put(b, sb::SB_PERCENTUALE_FASCIA_2,
        val(b, sb::SB_MARGINE_FASCIA, 1).zero() ? Dec{} : q2.percentuale);
    put(b, sb::SB_IMPONIBILE, base1);
    put(b, sb::SB_IMPONIBILE_SECONDO, base2);
    // The field and its log section start empty, so that the two logged bands add up to exactly
    // what is stored. SB_IMPONIBILE_ARROTONDATO is then copied from this sum, and so must follow
    // it.
    sbCancellaSezioneLog(ctx, 2);
    put(b, sb::SB_IMPONIBILE_INPS, Dec{});
    sbSommaLog(ctx, 2, "&", b, sb::SB_IMPONIBILE_INPS, base1, "Imponibile INPS 1^ fascia");
    sbSommaLog(ctx, 2, "@", b, sb::SB_IMPONIBILE_INPS, base2, "Imponibile INPS 2^ fascia");
    put(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, non1 + non2);
    sbCancellaSezioneLog(ctx, 1);
    sbCopiaLog(ctx, 1, "@", b, sb::SB_IMPONIBILE_ARROTONDATO, b, sb::SB_IMPONIBILE_INPS);
    // The half-base regime's own rates of the contribution table.
    put(b, sb::SB_ALIQUOTA_SECONDO_RECORD,
        !val(b, sb::SB_ALIQUOTA, 0).zero() ? val(t.data(), cb::CB_ALIQUOTA_MEZZO_IMPONIBILE)
                                           : Dec{});
    put(b, sb::SB_ALIQUOTA_META_COLLABORATORE,
        !val(b, sb::SB_ALIQUOTA_COLLABORATORE_FASCIA, 0).zero()
            ? val(t.data(), cb::CB_ALIQUOTA_MEZZO_IMPONIBILE_COLLABORATORE)
            : Dec{});
    // This is a different test from `meta`: it looks at the rates of the table, not at the
    // contract, so the second rates can apply to a payslip that is not on the half base.
    const bool regimeMeta = pds::lettera(b, sb::SB_GESTIONE_SEPARATA) == 'S' && codice > 0 &&
                            (!val(b, sb::SB_ALIQUOTA_SECONDO_RECORD).zero() ||
                             !val(b, sb::SB_ALIQUOTA_META_COLLABORATORE).zero());
    // Stored before the halving below lowers SB_BASE_FASCIA, because the second rates are due on
    // the full band-1 base.
    put(b, sb::SB_IMPONIBILE_SECONDO_RECORD, regimeMeta ? val(b, sb::SB_BASE_FASCIA, 0) : Dec{});
    if (meta) {
        // A rounded taxable of 3,000 all in band 1 is split into 1,500 here and 1,500 left in band
        // 1. The amounts were computed above and are not affected.
        const Dec meta677 =
            arrotondato(Dec::dividi(val(b, sb::SB_IMPONIBILE_ARROTONDATO), Dec::daIntero(2)), 1);
        put(b, sb::SB_IMPONIBILE_FORZATO, meta677);
        put(b, sb::SB_BASE_FASCIA, val(b, sb::SB_BASE_FASCIA, 0) - meta677, 0);
        put(b, sb::SB_MARGINE_FASCIA, val(b, sb::SB_MARGINE_FASCIA, 0) - meta677, 0);
        put(b, sb::SB_IMPONIBILE, val(b, sb::SB_IMPONIBILE) - meta677);
    }
    // The second rates add to the band-1 amounts. With a base of 2,000 on the half regime, a
    // company rate of 16 gives 160 on 1,000, and a second company rate of 2 adds 40 on the full
    // 2,000: 200 in all.
    const Dec baseMeta = val(b, sb::SB_IMPONIBILE_SECONDO_RECORD);
    if (!baseMeta.zero()) {
        const Dec am = val(b, sb::SB_ALIQUOTA_SECONDO_RECORD);
        const Dec cm = val(b, sb::SB_ALIQUOTA_META_COLLABORATORE);
        if (!(am - cm).zero())
            put(b, sb::SB_IMPORTO_A,
                val(b, sb::SB_IMPORTO_A, 0) + arrotondato(perc(baseMeta, am - cm), 0), 0);
        if (!cm.zero())
            put(b, sb::SB_IMPORTO_B,
                val(b, sb::SB_IMPORTO_B, 0) + arrotondato(perc(baseMeta, cm), 0), 0);
    }
    // The totals are summed only now, once the second rates are in the band amounts.
    totaliFinali(ctx, x, w);
}

// Expects SB_IMPONIBILE_ARROTONDATO to hold the contribution taxable on entry. `altriDati` is only
// passed on to the INAIL and ENPALS steps.
void sbCalcolaContributiBustaSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    put(b, sb::SB_RITENUTE_INPS, Dec{});
    // Used twice: before the computation, and again after the INPS step, which may have written
    // the rounded taxable anew for a payslip without gross pay.
    auto lordoNullo = [&] {
        if (val(b, sb::SB_TOTALE_LORDO).segno() <= 0 && ctx->totaleCausaliImponibilePrev.zero()) {
            put(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, Dec{});
            put(b, sb::SB_IMPONIBILE_ARROTONDATO, Dec{});
            sbCancellaSezioneLog(ctx, 1);
        }
    };
    lordoNullo();
    if (principaleTipo5(ctx->busta)) return;
    const Dec precedenti = imponibileBustePrecedenti(ctx);
    // Cleared first, since the INPS step takes this amount off band 1 whenever it is not zero, and
    // a value from an earlier computation on the same context would be deducted again.
    ctx->esenteContributiSportivi = Dec{};
    if (fnEsenzioneSportiviSub(ctx) != 0) {
        sbEsenzioneSportiviSub(ctx, ctx->esenteContributiSportivi);
        if (ctx->motivoRifiuto[0] != '\0') return;
    }
    if (val(b, sb::SB_IMPONIBILE_ARROTONDATO).segno() > 0) {
        put(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, val(b, sb::SB_IMPONIBILE_ARROTONDATO));
    } else {
        // A negative taxable is kept as a positive excess, -250 becoming 250, and both taxables go
        // to zero.
        ctx->eccedenzaPrevidenziale = -val(b, sb::SB_IMPONIBILE_ARROTONDATO);
        sbAzzeraLog(ctx, 1, "", b, sb::SB_IMPONIBILE_ARROTONDATO);
        sbAzzeraLog(ctx, 2, "", b, sb::SB_IMPONIBILE_INPS);
    }
    sbArrotondaLog(ctx, 1, "@", b, sb::SB_IMPONIBILE_ARROTONDATO, 1);
    // The INPS taxable starts from the amount just rounded, with an empty log section, so the
    // rounding must come before the copy.
    put(b, sb::SB_IMPONIBILE_INPS, Dec{});
    sbCancellaSezioneLog(ctx, 2);
    if (!val(b, sb::SB_IMPONIBILE_ARROTONDATO).zero())
        sbCopiaLog(ctx, 2, "@", b, sb::SB_IMPONIBILE_INPS, b, sb::SB_IMPONIBILE_ARROTONDATO);
    std::vector<char> numerica(LUNGHEZZA_RECORD, '\0');
    // When the sheet cannot be read, the INPS step gets a null pointer and counts no other
    // employments.
    const bool schedaLetta = labor::files::fnLAVAccessoNumericaDipendentiW32(
                                 numerica.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
                                 pds::intero(b, sb::SB_COLLABORATORE), 1, 1) == 0;
    const Dec assogg5 = val(b, sb::SB_IMPONIBILE_PREV_ASSOGG5);
    // Added to both taxables so that they stay in step. It also lets a payslip with only such
    // items pass the INPS step's test for a positive taxable.
    if (!assogg5.zero()) {
        sbSommaLog(ctx, 2, "", b, sb::SB_IMPONIBILE_INPS, assogg5,
                   "Imponibile Prev. per Assogg.5 su Caus.");
        sbSommaLog(ctx, 1, "", b, sb::SB_IMPONIBILE_ARROTONDATO, assogg5,
                   "Imponibile Prev. per Assogg.5 su Caus.");
    }
    if (!ctx->esenteContributiSportivi.zero()) {
        // The exempt compensation shown off a copy of the INPS taxable: the payslip keeps it.
        std::vector<char> copia(b, b + pds::sub_buste_lavoro::LUNGHEZZA_SLOT);
        // This is only the log line; the deduction itself is made on band 1 inside
        // sbCalcolaContributiINPSSub.
        sbSottraiLog(ctx, 2, "@", copia.data(), sb::SB_IMPONIBILE_INPS,
                     arrotondato(ctx->esenteContributiSportivi, 1), "Imponibile esente sportivi");
    }
    if (pds::lettera(b, sb::SB_GESTIONE_SEPARATA) == 'S' &&
        pds::intero(b, sb::SB_CODICE_CONTRIBUTO) > 0) {
        sbCalcolaContributiINPSSub(precedenti, schedaLetta ? numerica.data() : nullptr, ctx);
        if (ctx->motivoRifiuto[0] != '\0') return;
        const Dec aggiunto = val(b, sb::SB_CONTRIBUTO_AGGIUNTO_FASCIA);
        // The additions below go to the first band with a collaborator's amount. With none in
        // either band they are not applied.
        const int fascia = !val(b, sb::SB_IMPORTO_B, 0).zero()
                               ? 0
                               : (!val(b, sb::SB_IMPORTO_B, 1).zero() ? 1 : -1);
        if (fascia >= 0) {
            Dec c = val(b, sb::SB_IMPORTO_B, fascia);
            if (aggiunto.segno() > 0) c = c + aggiunto;
            c = c + ctx->totaleAssoggettamentoPrev6;
            put(b, sb::SB_IMPORTO_B, c, fascia);
            // Summed again because the totals of the INPS step were made before these additions.
            put(b, sb::SB_RITENUTE_INPS, val(b, sb::SB_IMPORTO_B, 0) + val(b, sb::SB_IMPORTO_B, 1));
        }
        if (val(b, sb::SB_IMPONIBILE_INPS).segno() < 0) {
            ctx->eccedenzaPrevidenziale = -val(b, sb::SB_IMPONIBILE_INPS);
            sbAzzeraLog(ctx, 2, "", b, sb::SB_IMPONIBILE_INPS);
            put(b, sb::SB_RITENUTE_INPS, Dec{});
        }
    }
    sbArrotondaTotaliBustaSub(ctx);
    lordoNullo();
    sbCalcolaINAILSub(ctx, altriDati);
    if (ctx->motivoRifiuto[0] != '\0') return;
    // Cleared beforehand so that a collaborator who does not go through the ENPALS step ends with
    // zero and not with an earlier amount.
    put(b, pds::sub_buste_lavoro::SBL_RITENUTE_ALTRI_ENTI, Dec{});
    if (pds::lettera(ctx->anagrafica, sd::SD_SPETTACOLO) == 'S' &&
        pds::intero(ctx->anagrafica, sd::SD_SETTORE) != 0)
        sbCalcolaContributiEnpalsSub(ctx, altriDati);
    sbRilevazioneSalariSub(ctx, 0);
}

}  // namespace kal::collab
