#include "collab_payslip/imposta/bonus_reddito_sub.hpp"

#include <algorithm>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/rapporti_precedenti.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace dz = pds::detraz;
namespace sc = pds::sub_dati_conguaglio;
namespace sdi = pds::sub_ditte;

// The log sections of the annual bonus and of the integrative treatment.
constexpr int SEZIONE_BONUS_ANNUALE = 7;
constexpr int SEZIONE_TRATTAMENTO = 46;

int periodo(const char* busta) {
    return pds::intero(busta, sb::SB_ANNO) * 100 + pds::intero(busta, sb::SB_MESE);
}

// The annual amount for the days of the year (at most 365), rounded.
Dec aiGiorni(Dec annuo, int giorni) {
    return fnArrotondatoSub(
        Dec::dividi(annuo, Dec::daIntero(365)) * Dec::daIntero(std::min(giorni, 365)), 0);
}

// The test of the bonuses: the gross tax of the income less the other income must exceed the work
// deduction (the numeric sheet's when its figures stand), unless the master's override says the
// bonus is due anyway. From 2024 the deduction of the test is 75.00 a year less, by the days.
bool capiente(DatiBonusRedditoSub& d, const pds::Campo& forzatura) {
    const char* a = d.anagrafica;
    const Dec lorda = fnImpostaLordaRedditoSub(
        d.tabella, d.reddito - pds::dec(a, sd::SD_ALTRI_REDDITI));
    const int giorniScheda = pds::intero(d.numerica, ns::NS_GIORNI_DETRAZIONE);
    const bool daScheda =
        pds::dec(a, sd::SD_REDDITO_DETRAZIONI) == d.reddito2 && giorniScheda != 0;
    Dec lavoro = daScheda ? pds::dec(d.numerica, ns::NS_DETRAZIONE_LAVORO) : d.detrazioneLavoro;
    const int giorni = daScheda ? giorniScheda : d.giorni;
    // With earlier employments the deduction of the test covers their days too.
    if (!d.detrazionePrecedenti.zero() && d.giorniPrecedenti != 0 && giorni != 0)
        lavoro = Dec::dividi(lavoro, Dec::daIntero(giorni)) *
                 Dec::daIntero(std::min(giorni + d.giorniPrecedenti, 365));
    if (pds::intero(d.tabella, dz::DZ_ANNO) >= 2024)
        lavoro -= Dec::dividi(Dec::daIntero(75), Dec::daIntero(365)) *
                  Dec::daIntero(std::min(giorni, 365));
    if (d.reddito2.zero() || lorda > lavoro || pds::lettera(a, forzatura) == 'S') return true;
    d.bonusNonSpettante = true;
    return false;
}

}  // namespace

Dec fnImpostaLordaRedditoSub(const char* tabella, Dec imponibile) {
    Dec lorda, resto = imponibile;
    for (int i = 0; i < 10 && resto.segno() > 0; ++i) {
        const Dec ampiezza = pds::dec(tabella, dz::DZ_AMPIEZZA_ANNUA, i);
        if (ampiezza.zero()) break;
        const Dec quota = resto > ampiezza ? ampiezza : resto;
        lorda += fnPercentualeSub(quota, pds::dec(tabella, dz::DZ_ALIQUOTA, i));
        resto -= quota;
    }
    return fnArrotondatoSub(lorda, 0);
}

Dec fnTrattamentoIntegrativoEccedenzaSub(Dec massimo, Dec lorda, Dec detrazioni) {
    if (lorda >= detrazioni) return {};
    return std::min(detrazioni - lorda, massimo);
}

bool fnDetrazioneDL3_2020Attiva(const char* anagrafica) {
    return pds::intero(anagrafica, sd::SD_ANNO) < 2022 &&
           pds::lettera(anagrafica, sd::SD_ULTERIORE_DL3) == 'S';
}

void sbRapportiPrecedentiBonusSub(const CalcoloBustaSubContext* ctx, DatiBonusRedditoSub& d) {
    labor::svc5::StrutturaArchDipPrec r{};
    if (!fnSommaRapportiPrecedentiSub(ctx, d.numerica, r)) return;
    d.detrazionePrecedenti = Dec::carica(r.DetrazioneLavoro, 7);
    d.giorniPrecedenti = r.GiorniDetrazione;
}

Dec fnBonusAnnualeSub(CalcoloBustaSubContext* ctx, DatiBonusRedditoSub& d) {
    sbCancellaSezioneLog(ctx, SEZIONE_BONUS_ANNUALE);
    const char* a = d.anagrafica;
    const bool dal2018 = pds::intero(a, sd::SD_ANNO) >= 2018;
    const Dec pieno = Dec::daIntero(dal2018 ? 24600 : 24000);
    const Dec massimo = Dec::daIntero(dal2018 ? 26600 : 26000);
    const int p = periodo(ctx->busta);
    if (pds::lettera(a, sd::SD_BONUS_ANNUALE) != 'S' || p < 201405 || p > 202006 ||
        d.reddito2 > massimo)
        return {};
    if (!capiente(d, sd::SD_BONUS_SENZA_CAPIENZA)) return {};
    Dec bonus = pds::dec(d.tabella, dz::DZ_BONUS_ANNUALE);
    // Between the two limits the bonus falls by the income's distance from the upper one.
    if (d.reddito2 > pieno)
        bonus = Dec::dividi(bonus * (massimo - d.reddito2), Dec::daIntero(2000));
    const Dec dovuto = aiGiorni(bonus, d.giorni + d.giorniPrecedenti);
    sbImpostaLog(ctx, SEZIONE_BONUS_ANNUALE, "@", ctx->datiConguaglio, sc::SC_BONUS_ANNUALE, dovuto,
                 "Bonus annuale");
    return dovuto;
}

Dec fnTrattamentoIntegrativoSub(CalcoloBustaSubContext* ctx, DatiBonusRedditoSub& d) {
    sbCancellaSezioneLog(ctx, SEZIONE_TRATTAMENTO);
    const char* a = d.anagrafica;
    const int anno = pds::intero(ctx->busta, sb::SB_ANNO);
    if (pds::lettera(a, sd::SD_TRATTAMENTO_INTEGRATIVO) != 'S' || periodo(ctx->busta) < 202007 ||
        (anno > 2020 && pds::lettera(a, sd::SD_SENZA_TRATTAMENTO_MENSILE) == 'S'))
        return {};
    const Dec pieno = pds::dec(d.tabella, dz::DZ_CREDITO_LIMITE);
    const Dec limite = anno >= 2022 ? pds::dec(d.tabella, dz::DZ_CREDITO_LIMITE_SUPERIORE) : pieno;
    if (d.reddito2 > limite) return {};
    if (!capiente(d, sd::SD_TRATTAMENTO_SENZA_CAPIENZA)) return {};
    const Dec massimo = pds::dec(d.tabella, dz::DZ_CREDITO_DL32020);
    Dec dovuto = massimo;
    if (d.reddito2 > pieno) {
        // Above the full-amount limit only what the deductions leave over the gross tax of the
        // income, up to the annual amount.
        const Dec lorda = fnImpostaLordaRedditoSub(d.tabella, d.reddito);
        dovuto = fnTrattamentoIntegrativoEccedenzaSub(
            massimo, lorda,
            d.detrazioneLavoro + pds::dec(a, sd::SD_ULTERIORE_DETRAZIONE_TRATTAMENTO));
        if (dovuto.zero()) return {};
    }
    if (anno != 2020) dovuto = aiGiorni(dovuto, d.giorni + d.giorniPrecedenti);
    sbImpostaLog(ctx, SEZIONE_TRATTAMENTO, "@", ctx->datiConguaglio,
                 sc::SC_TRATTAMENTO_INTEGRATIVO, dovuto, "Bonus annuale spettante");
    return dovuto;
}

Dec fnUlterioreDetrazioneAnnuaSub(const char* t, Dec r) {
    const Dec inferiore = pds::dec(t, dz::DZ_ULTERIORE_PRIMO_LIMITE);
    const Dec medio = pds::dec(t, dz::DZ_ULTERIORE_SECONDO_LIMITE);
    const Dec superiore = pds::dec(t, dz::DZ_ULTERIORE_TERZO_LIMITE);
    const Dec base = pds::dec(t, dz::DZ_ULTERIORE_BASE);
    if (r <= inferiore) return {};
    if (r <= medio)
        return base + pds::dec(t, dz::DZ_ULTERIORE_AGGIUNTIVA) *
                          fnCoefficienteDetrazioneSub(medio - r, medio - inferiore);
    if (r <= superiore) return base * fnCoefficienteDetrazioneSub(superiore - r, superiore - medio);
    return {};
}

Dec fnDetrazioneDL3_2020Sub(CalcoloBustaSubContext* ctx, const DatiBonusRedditoSub& d) {
    if (!fnDetrazioneDL3_2020Attiva(d.anagrafica) || periodo(ctx->busta) < 202007) return {};
    const Dec ulteriore = fnUlterioreDetrazioneAnnuaSub(d.tabella, d.reddito2);
    if (pds::intero(d.anagrafica, sd::SD_ANNO) == 2020) return fnArrotondatoSub(ulteriore, 0);
    const Dec dovuto = aiGiorni(ulteriore, d.giorni);
    return dovuto.segno() > 0 ? dovuto : Dec{};
}

Dec fnDetrazioneDL3_2020ConguaglioSub(CalcoloBustaSubContext* ctx, const DatiBonusRedditoSub& d,
                                      int giorniPrimoSemestre) {
    if (!fnDetrazioneDL3_2020Attiva(d.anagrafica) || periodo(ctx->busta) < 202007) return {};
    const Dec ulteriore = fnUlterioreDetrazioneAnnuaSub(d.tabella, d.reddito2);
    // 2020's amounts of the table are those of the half-year, over its 184 days.
    const bool anno2020 = pds::intero(d.anagrafica, sd::SD_ANNO) == 2020;
    const int totale = anno2020 ? GIORNI_SECONDO_SEMESTRE_2020 : 365;
    const int giorni = std::clamp(anno2020 ? d.giorni - giorniPrimoSemestre : d.giorni, 0, totale);
    const Dec dovuto =
        fnArrotondatoSub(Dec::dividi(ulteriore, Dec::daIntero(totale)) * Dec::daIntero(giorni), 0);
    return dovuto.segno() > 0 ? dovuto : Dec{};
}

}  // namespace kal::collab
