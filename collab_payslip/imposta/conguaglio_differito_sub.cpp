#include "collab_payslip/imposta/conguaglio_differito_sub.hpp"

#include <cstring>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/conguaglio_sub.hpp"
#include "collab_payslip/imposta/imposta_conguaglio_sub.hpp"
#include "collab_payslip/imposta/marche_conguaglio_sub.hpp"
#include "collab_payslip/testata/anno_conguaglio_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/abuste_lavoro.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sa = pds::sub_abuste;
namespace sal = pds::sub_abuste_lavoro;
namespace sb = pds::sub_buste;
namespace sbl = pds::sub_buste_lavoro;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;

Dec val(const char* r, const pds::Campo& c, int k = 0) {
    return pds::dec(r, c, k);
}

// A field of the current year's area and where it comes from: the adjustment data or the
// payslip, one occurrence of a repeated field.
struct Voce {
    const pds::Campo* differito;
    const pds::Campo* origine;
    bool dallaBusta;
    int occorrenza = 0;
};

// The current year's area, stored after the computation and put back when the tax is worked out
// again. The balance and its two refund parts follow their own rule (below); the two surtaxes
// left to withhold are worked out from the payslip.
constexpr Voce AREA_DIFFERITA[] = {
    {&sa::SA_DIFFERITO_IMPONIBILE_ANNO, &sc::SC_IMPONIBILE_FISCALE_ANNO, false},
    {&sa::SA_DIFFERITO_RITENUTE_BUSTE, &sc::SC_RITENUTE_ANNO_BUSTE, false},
    {&sa::SA_DIFFERITO_IRPEF_MESE, &sc::SC_IRPEF_NETTA, false},
    {&sa::SA_DIFFERITO_NETTO_MESE, &sc::SC_NETTO, false},
    {&sa::SA_DIFFERITO_IMPONIBILE_FISCALE, &sc::SC_IMPONIBILE_FISCALE, false},
    {&sa::SA_DIFFERITO_IMPONIBILE_DOPO_ONERI, &sc::SC_IMPONIBILE_DOPO_ONERI, false},
    {&sa::SA_DIFFERITO_REDDITO_NETTO_ONERI, &sc::SC_REDDITO_NETTO_ONERI, false},
    {&sa::SA_REDDITO_DETRAZIONE_LAVORO, &sc::SC_REDDITO_DETRAZIONI, false},
    {&sa::SA_DIFFERITO_IMPONIBILE_ALTRE_AZIENDE, &sc::SC_IMPONIBILE_ALTRE_AZIENDE, false},
    {&sa::SA_DIFFERITO_IMPOSTA_LORDA, &sc::SC_IMPOSTA_LORDA, false},
    {&sa::SA_DIFFERITO_TOTALE_DETRAZIONI, &sc::SC_TOTALE_DETRAZIONI_CREDITI, false},
    {&sa::SA_DIFFERITO_RITENUTE_ANNO, &sc::SC_RITENUTE_ANNO, false},
    {&sa::SA_DIFFERITO_RITENUTE_ALTRI_RAPPORTI, &sc::SC_RITENUTE_ALTRI_RAPPORTI, false},
    {&sa::SA_DIFFERITO_IMPOSTA_NETTA, &sc::SC_IMPOSTA_NETTA, false},
    {&sa::SA_DIFFERITO_ULTERIORE_FAMIGLIE, &sc::SC_ULTERIORE_FAMIGLIE, false},
    {&sa::SA_DIFFERITO_ULTERIORE_ECCEDENZA, &sc::SC_ULTERIORE_FAMIGLIE_ECCEDENZA, false},
    {&sa::SA_DIFFERITO_CREDITO_GIORNI, &sc::SC_CREDITO_GIORNI, false},
    {&sa::SA_DIFFERITO_IMPOSTA_NON_DOVUTA, &sc::SC_IMPOSTA_NETTA_NON_DOVUTA, false},
    {&sa::SA_DIFFERITO_ONERI_DEDUCIBILI, &sc::SC_ONERI_DEDUCIBILI, false},
    {&sa::SA_DIFFERITO_ONERI_DETRAIBILI, &sc::SC_TOTALE_ONERI_DETRAIBILI, false},
    {&sa::SA_DIFFERITO_CREDITO_ONERI, &sc::SC_CREDITO_ONERI, false},
    {&sa::SA_DIFFERITO_BASE_CREDITO_1, &sc::SC_BASE_CREDITO_1, false},
    {&sa::SA_DIFFERITO_CONTRIBUTO_AGGIUNTIVO, &sc::SC_CONTRIBUTO_AGGIUNTIVO, false},
    {&sa::SA_DIFFERITO_BASE_CREDITO_2, &sc::SC_BASE_CREDITO_2, false},
    {&sa::SA_DIFFERITO_CREDITO_ANNO_1, &sc::SC_CREDITI_ANNO, false, 0},
    {&sa::SA_DIFFERITO_BASE_CREDITO_3, &sc::SC_BASE_CREDITO_3, false},
    {&sa::SA_DIFFERITO_CREDITO_ANNO_2, &sc::SC_CREDITI_ANNO, false, 1},
    {&sa::SA_DIFFERITO_BONUS_CONGUAGLIO, &sc::SC_BONUS_CONGUAGLIO, false},
    {&sa::SA_DIFFERITO_TRATTAMENTO, &sc::SC_TRATTAMENTO_CONGUAGLIO, false},
    {&sa::SA_DIFFERITO_ULTERIORE_DL3, &sc::SC_ULTERIORE_DL3_CONGUAGLIO, false},
    {&sa::SA_DIFFERITO_BONUS_CUNEO, &sc::SC_BONUS_CUNEO, false},
    {&sa::SA_DIFFERITO_BONUS_RECUPERATO, &sc::SC_BONUS_RECUPERATO_CONGUAGLIO, false},
    {&sa::SA_DIFFERITO_BONUS_DA_RECUPERARE, &sc::SC_BONUS_DA_RECUPERARE, false},
    {&sa::SA_DIFFERITO_DL3_RESTITUITA, &sc::SC_DL3_RESTITUITA, false},
    {&sa::SA_DIFFERITO_DL3_DA_RESTITUIRE, &sc::SC_DL3_DA_RESTITUIRE, false},
    {&sa::SA_DIFFERITO_BONUS_RECUPERO, &sc::SC_BONUS_RECUPERO, false},
    {&sa::SA_DIFFERITO_DETRAZIONE_CONIUGE, &sc::SC_DETRAZIONE_CONIUGE_CONGUAGLIO, false},
    {&sa::SA_DIFFERITO_DETRAZIONE_FIGLI, &sc::SC_DETRAZIONE_FIGLI_CONGUAGLIO, false},
    {&sa::SA_DIFFERITO_DETRAZIONE_ALTRI, &sc::SC_DETRAZIONE_ALTRI_CONGUAGLIO, false},
    {&sa::SA_DIFFERITO_DETRAZIONE_FIGLIO_IN_LUOGO, &sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO_CONGUAGLIO,
     false},
    {&sa::SA_DETRAZIONE_LAVORO_ANNO, &sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO, false},
    {&sa::SA_DIFFERITO_RIMBORSO_SUCCESSIVE, &sb::SB_RIMBORSO_SUCCESSIVE, true},
    {&sa::SA_DIFFERITO_REDDITO_ADDIZIONALI, &sb::SB_REDDITO_ADDIZIONALI, true},
    {&sa::SA_DIFFERITO_IRPEF_DOVUTA, &sb::SB_IRPEF_DOVUTA, true},
    {&sa::SA_REGIONALE_DOVUTA, &sb::SB_ADDIZIONALE_REGIONALE_DOVUTA, true},
    {&sa::SA_REGIONALE_TRATTENUTA, &sb::SB_ADDIZIONALE_REGIONALE_TRATTENUTA, true},
    {&sa::SA_SALDO_REGIONALE, &sb::SB_SALDO_ADDIZIONALE_REGIONALE, true},
    {&sa::SA_COMUNALE_DOVUTA, &sb::SB_ADDIZIONALE_COMUNALE_DOVUTA, true},
    {&sa::SA_COMUNALE_TRATTENUTA, &sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA, true},
    {&sa::SA_DIFFERITO_ACCONTO_COMUNALE, &sb::SB_ACCONTO_COMUNALE_TRATTENUTO, true},
    {&sa::SA_SALDO_COMUNALE, &sb::SB_SALDO_ADDIZIONALE_COMUNALE, true},
};
constexpr Voce SALDO_DIFFERITO[] = {
    {&sa::SA_DIFFERITO_SALDO_CONGUAGLIO, &sb::SB_SALDO_CONGUAGLIO, true},
    {&sa::SA_DIFFERITO_SALDO_NON_REGOLATO, &sb::SB_SALDO_NON_REGOLATO, true},
    {&sa::SA_DIFFERITO_RIMBORSO_RIPORTATO, &sb::SB_RIMBORSO_RIPORTATO, true},
};

// The previous year's results held between the two computations.
constexpr const pds::Campo* SALVATI_CONGUAGLIO[] = {
    &sc::SC_IMPONIBILE_FISCALE_ANNO,
    &sc::SC_RITENUTE_ANNO_BUSTE,
    &sc::SC_IRPEF_NETTA,
    &sc::SC_NETTO,
    &sc::SC_IMPONIBILE_FISCALE,
    &sc::SC_IMPONIBILE_DOPO_ONERI,
    &sc::SC_DEDUZIONE_NO_TAX_AREA,
    &sc::SC_NO_TAX_AREA_REDDITO_RIFERIMENTO,
    &sc::SC_NO_TAX_AREA_BASE,
    &sc::SC_NO_TAX_AREA_TIPO,
    &sc::SC_NO_TAX_AREA_PERCENTUALE,
    &sc::SC_REDDITO_NETTO_ONERI,
    &sc::SC_REDDITO_DETRAZIONI,
    &sc::SC_NO_TAX_FAMILY_COEFFICIENTE,
    &sc::SC_NO_TAX_FAMILY_TOTALE,
    &sc::SC_NO_TAX_FAMILY_BASE,
    &sc::SC_NO_TAX_FAMILY_CONIUGE,
    &sc::SC_NO_TAX_FAMILY_FIGLIO,
    &sc::SC_NO_TAX_FAMILY_FIGLIO_MINORE,
    &sc::SC_NO_TAX_FAMILY_FIGLIO_IN_LUOGO,
    &sc::SC_NO_TAX_FAMILY_FIGLIO_DISABILE,
    &sc::SC_NO_TAX_FAMILY_ALTRI,
    &sc::SC_BONUS_CONGUAGLIO,
    &sc::SC_TRATTAMENTO_CONGUAGLIO,
    &sc::SC_ULTERIORE_DL3_CONGUAGLIO,
    &sc::SC_BONUS_CUNEO,
    &sc::SC_BONUS_RECUPERATO_CONGUAGLIO,
    &sc::SC_BONUS_DA_RECUPERARE,
    &sc::SC_BONUS_RECUPERO,
    &sc::SC_TOTALE_RIDUZIONI,
    &sc::SC_IMPONIBILE_ALTRE_AZIENDE,
    &sc::SC_IMPOSTA_LORDA,
    &sc::SC_TOTALE_DETRAZIONI_CREDITI,
    &sc::SC_RITENUTE_ANNO,
    &sc::SC_RITENUTE_ALTRI_RAPPORTI,
    &sc::SC_IMPOSTA_NETTA,
    &sc::SC_ULTERIORE_FAMIGLIE,
    &sc::SC_ULTERIORE_FAMIGLIE_ECCEDENZA,
    &sc::SC_CREDITO_GIORNI,
    &sc::SC_SOLIDARIETA_REDDITO,
    &sc::SC_SOLIDARIETA_ECCEDENZA,
    &sc::SC_SOLIDARIETA_DA_TRATTENERE,
    &sc::SC_CONTRIBUTO_SOLIDARIETA,
    &sc::SC_SOLIDARIETA_NUMERICA,
    &sc::SC_IMPOSTA_NETTA_NON_DOVUTA,
    &sc::SC_ONERI_DEDUCIBILI,
    &sc::SC_DETRAZIONE_CONIUGE_CONGUAGLIO,
    &sc::SC_DETRAZIONE_FIGLI_CONGUAGLIO,
    &sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO_CONGUAGLIO,
    &sc::SC_DETRAZIONE_ALTRI_CONGUAGLIO,
    &sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO,
    &sc::SC_TOTALE_ONERI_DETRAIBILI,
    &sc::SC_CREDITO_ONERI,
    &sc::SC_BASE_CREDITO_1,
    &sc::SC_CONTRIBUTO_AGGIUNTIVO,
    &sc::SC_BASE_CREDITO_2,
    &sc::SC_CREDITI_ANNO,
    &sc::SC_BASE_CREDITO_3,
    &sc::SC_GIORNI,
};
constexpr const pds::Campo* SALVATI_BUSTA[] = {
    &sb::SB_DETRAZIONI_ANAGRAFICA,
    &sb::SB_RIMBORSO_SUCCESSIVE,
    &sb::SB_REDDITO_ADDIZIONALI,
    &sb::SB_IRPEF_DOVUTA,
    &sb::SB_SALDO_CONGUAGLIO,
    &sb::SB_SALDO_NON_REGOLATO,
    &sb::SB_RIMBORSO_RIPORTATO,
    &sb::SB_ADDIZIONALE_REGIONALE_DOVUTA,
    &sb::SB_ADDIZIONALE_REGIONALE_TRATTENUTA,
    &sb::SB_SALDO_ADDIZIONALE_REGIONALE,
    &sb::SB_SALDO_REGIONALE_TRATTENUTO,
    &sb::SB_ADDIZIONALE_COMUNALE_DOVUTA,
    &sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA,
    &sb::SB_ACCONTO_COMUNALE_TRATTENUTO,
    &sb::SB_SALDO_ADDIZIONALE_COMUNALE,
    &sb::SB_SALDO_COMUNALE_TRATTENUTO,
};

// Copies every occurrence of the field's bytes.
void copiaCampo(char* verso, const char* da, const pds::Campo& c) {
    const int n = c.ripetizioni > 1 ? c.ripetizioni : 1;
    for (int k = 0; k < n; ++k)
        std::memcpy(pds::posto(verso, c, k), pds::posto(da, c, k), c.lunghezza);
}

void copiaVoce(char* verso, const pds::Campo& a, const char* da, const pds::Campo& di, int k) {
    std::memcpy(pds::posto(verso, a), pds::posto(da, di, k), a.lunghezza);
}

bool fermato(const CalcoloBustaSubContext* ctx) {
    return ctx->motivoRifiuto[0] != '\0';
}

int leggiAnagrafica(CalcoloBustaSubContext* ctx, int anno) {
    return labor::files::fnLAVAccessoAnagraficaDipendentiW32(
        ctx->anagrafica, anno, pds::intero(ctx->busta, sb::SB_COLLABORATORE), 1, 1);
}

// The payslip made ready for the computation of one year: its deferred mark, the recalculation
// flags and the master's deduction choice.
void annoInCalcolo(CalcoloBustaSubContext* ctx, bool corrente) {
    pds::setLettera(ctx->busta, sb::SB_FINE_COLLABORAZIONE, corrente ? 'S' : ' ');
    ctx->flagRicalcoloA = corrente ? 0 : 1;
    ctx->flagRicalcoloB = corrente ? 1 : 0;
}

// The current year's results into the other data, the previous year's back into the payslip,
// both years into the net pay, the payslip's adjustment fields the previous year's again and the
// totals of both. Then the previous year's figures again, as the payslip shows that year.
int chiusura(CalcoloBustaSubContext* ctx, char* altriDati) {
    sbRiportaSuAltriDatiSub(ctx, altriDati);
    sbRipristinaRisultatiConguaglioSub(ctx);
    sbSommaDifferitoSub(ctx, altriDati);
    sbRegolaNettoDifferitoSub(ctx, altriDati);
    if (fermato(ctx)) return 0;
    sbRipristinaRisultatiConguaglioSub(ctx);
    sbTotaliDifferitoSub(ctx, altriDati, 1);
    sbTotaliDifferitoSub(ctx, altriDati, 2);
    return fnCaricaProgressiviAnnoSub(ctx, valoriModuloSub().annoBusta - 1);
}

}  // namespace

void sbAzzeraValoriSalvatiConguaglioSub(CalcoloBustaSubContext* ctx) {
    ctx->conguaglioSalvato.fill('\0');
    ctx->bustaSalvata.fill('\0');
}

void sbSalvaRisultatiConguaglioSub(CalcoloBustaSubContext* ctx) {
    for (const pds::Campo* c : SALVATI_CONGUAGLIO)
        copiaCampo(ctx->conguaglioSalvato.data(), ctx->datiConguaglio, *c);
    for (const pds::Campo* c : SALVATI_BUSTA)
        copiaCampo(ctx->bustaSalvata.data(), ctx->busta, *c);
}

void sbRipristinaRisultatiConguaglioSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    for (const pds::Campo* c : SALVATI_CONGUAGLIO)
        copiaCampo(ctx->datiConguaglio, ctx->conguaglioSalvato.data(), *c);
    for (const pds::Campo* c : SALVATI_BUSTA)
        copiaCampo(b, ctx->bustaSalvata.data(), *c);
    pds::setDec(b, sbl::SBL_SALDO_REGIONALE_OPPOSTO, -val(b, sb::SB_SALDO_ADDIZIONALE_REGIONALE));
    pds::setDec(b, sbl::SBL_SALDO_COMUNALE_OPPOSTO, -val(b, sb::SB_SALDO_ADDIZIONALE_COMUNALE));
}

void sbAzzeraDatiDifferitoSub(CalcoloBustaSubContext* ctx, char* d) {
    for (const Voce& v : AREA_DIFFERITA)
        std::memset(pds::posto(d, *v.differito), 0, v.differito->lunghezza);
    for (const Voce& v : SALDO_DIFFERITO)
        pds::setDec(d, *v.differito, Dec{});
    for (const pds::Campo* c :
         {&sa::SA_DIFFERITO_REGIONALE_RESIDUA, &sa::SA_DIFFERITO_COMUNALE_RESIDUA,
          &sal::SAL_DIFFERITO_SALDO_REGIONALE_OPPOSTO, &sal::SAL_DIFFERITO_SALDO_COMUNALE_OPPOSTO})
        pds::setDec(d, *c, Dec{});
    pds::setIntero(d, sa::SA_DIFFERITO_GIORNI, 0);
    pds::setDec(ctx->datiConguaglio, sc::SC_TOTALE_RIDUZIONI_DIFFERITO, Dec{});
}

void sbRiportaSuAltriDatiSub(CalcoloBustaSubContext* ctx, char* d) {
    char* b = ctx->busta;
    char* e = ctx->datiConguaglio;
    const char* a = ctx->anagrafica;
    for (const Voce& v : AREA_DIFFERITA)
        copiaVoce(d, *v.differito, v.dallaBusta ? b : e, *v.origine, v.occorrenza);
    pds::setIntero(d, sa::SA_DIFFERITO_GIORNI, pds::intero(e, sc::SC_GIORNI));
    pds::setDec(d, sa::SA_DIFFERITO_REGIONALE_RESIDUA,
                val(b, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA) -
                    val(b, sb::SB_ADDIZIONALE_REGIONALE_TRATTENUTA));
    pds::setDec(d, sa::SA_DIFFERITO_COMUNALE_RESIDUA,
                val(b, sb::SB_ADDIZIONALE_COMUNALE_DOVUTA) -
                    val(b, sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA));
    pds::setDec(e, sc::SC_TOTALE_RIDUZIONI_DIFFERITO, val(e, sc::SC_TOTALE_RIDUZIONI));
    // The current year's balance; what of a refund stays unsettled or is carried depends on
    // whether the master pays refunds in a recalculation, and in the payslip.
    const Dec saldo = val(b, sb::SB_SALDO_CONGUAGLIO);
    pds::setDec(d, sa::SA_DIFFERITO_SALDO_CONGUAGLIO, saldo);
    if (saldo.segno() <= 0) {
        pds::setDec(b, sb::SB_SALDO_NON_REGOLATO, Dec{});
        pds::setDec(b, sb::SB_RIMBORSO_RIPORTATO, Dec{});
    } else if (pds::lettera(a, sd::SD_RIMBORSI_NEL_RICALCOLO) == 'S') {
        pds::setDec(b, sb::SB_SALDO_NON_REGOLATO,
                    pds::lettera(a, sd::SD_RIMBORSI_IN_BUSTA) == 'N' ? saldo : Dec{});
        pds::setDec(b, sb::SB_RIMBORSO_RIPORTATO, Dec{});
    } else {
        pds::setDec(b, sb::SB_RIMBORSO_RIPORTATO, Dec{});
        pds::setDec(b, sb::SB_SALDO_NON_REGOLATO, Dec{});
    }
    pds::setDec(d, sa::SA_DIFFERITO_SALDO_NON_REGOLATO, val(b, sb::SB_SALDO_NON_REGOLATO));
    pds::setDec(d, sa::SA_DIFFERITO_RIMBORSO_RIPORTATO, val(b, sb::SB_RIMBORSO_RIPORTATO));
    pds::setDec(d, sal::SAL_DIFFERITO_SALDO_REGIONALE_OPPOSTO, -val(d, sa::SA_SALDO_REGIONALE));
    pds::setDec(d, sal::SAL_DIFFERITO_SALDO_COMUNALE_OPPOSTO, -val(d, sa::SA_SALDO_COMUNALE));
}

void sbRipristinaDaAltriDatiSub(CalcoloBustaSubContext* ctx, const char* d) {
    char* b = ctx->busta;
    char* e = ctx->datiConguaglio;
    for (const Voce& v : AREA_DIFFERITA)
        std::memcpy(pds::posto(v.dallaBusta ? b : e, *v.origine, v.occorrenza),
                    pds::posto(d, *v.differito), v.differito->lunghezza);
    for (const Voce& v : SALDO_DIFFERITO)
        pds::setDec(b, *v.origine, val(d, *v.differito));
    pds::setIntero(e, sc::SC_GIORNI, pds::intero(d, sa::SA_DIFFERITO_GIORNI));
    pds::setDec(e, sc::SC_TOTALE_RIDUZIONI, val(e, sc::SC_TOTALE_RIDUZIONI_DIFFERITO));
}

void sbSommaDifferitoSub(CalcoloBustaSubContext* ctx, const char* d) {
    char* b = ctx->busta;
    const auto somma = [&](const pds::Campo& campo, const pds::Campo& differito) {
        pds::setDec(b, campo, val(b, campo) + val(d, differito));
    };
    somma(sb::SB_SALDO_CONGUAGLIO, sa::SA_DIFFERITO_SALDO_CONGUAGLIO);
    somma(sb::SB_ADDIZIONALE_REGIONALE_TRATTENUTA, sa::SA_REGIONALE_TRATTENUTA);
    somma(sb::SB_ADDIZIONALE_REGIONALE_DOVUTA, sa::SA_REGIONALE_DOVUTA);
    somma(sb::SB_SALDO_ADDIZIONALE_REGIONALE, sa::SA_SALDO_REGIONALE);
    somma(sb::SB_SALDO_REGIONALE_TRATTENUTO, sa::SA_DIFFERITO_REGIONALE_RESIDUA);
    somma(sb::SB_ADDIZIONALE_COMUNALE_DOVUTA, sa::SA_COMUNALE_DOVUTA);
    somma(sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA, sa::SA_COMUNALE_TRATTENUTA);
    somma(sb::SB_ACCONTO_COMUNALE_TRATTENUTO, sa::SA_DIFFERITO_ACCONTO_COMUNALE);
    somma(sb::SB_SALDO_ADDIZIONALE_COMUNALE, sa::SA_SALDO_COMUNALE);
    somma(sb::SB_SALDO_COMUNALE_TRATTENUTO, sa::SA_DIFFERITO_COMUNALE_RESIDUA);
    pds::setDec(b, sb::SB_SALDO_NON_REGOLATO, Dec{});
    pds::setDec(b, sb::SB_RIMBORSO_RIPORTATO, Dec{});
}

void sbRegolaNettoDifferitoSub(CalcoloBustaSubContext* ctx, const char* d) {
    char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    const auto imposta = [b](const pds::Campo& c, Dec v) { pds::setDec(b, c, v); };
    const Dec t = val(d, sa::SA_DIFFERITO_IRPEF_MESE) + val(d, sa::SA_DIFFERITO_NETTO_MESE);
    const Dec corrente = val(d, sa::SA_DIFFERITO_SALDO_CONGUAGLIO);
    const bool inBusta = pds::lettera(a, sd::SD_RIMBORSI_IN_BUSTA) == 'N';
    // 1. The payslip's totals rounded and its own IRPEF of the month.
    sbArrotondaTotaliBustaSub(ctx);
    sbRitenutaIrpefMeseSub(ctx);
    imposta(sb::SB_RIMBORSO_RIPORTATO, Dec{});
    imposta(sb::SB_SALDO_NON_REGOLATO, Dec{});
    // 2. X the previous year's balance, Y the balance settled here: both years', or the previous
    // year's alone when the current year gives back and the master keeps that for a
    // recalculation.
    const Dec x = val(b, sb::SB_SALDO_CONGUAGLIO) - corrente;
    const Dec y = pds::lettera(a, sd::SD_RIMBORSI_NEL_RICALCOLO) == 'S' || corrente.segno() <= 0
                      ? val(b, sb::SB_SALDO_CONGUAGLIO)
                      : x;
    imposta(sb::SB_SALDO_CONGUAGLIO, fnArrotondatoSub(val(b, sb::SB_SALDO_CONGUAGLIO), 0));
    // What the two years leave to withhold (each as a negative amount).
    const Dec daTrattenere =
        (x.segno() < 0 ? x : Dec{}) + (corrente.segno() < 0 ? corrente : Dec{});
    if (y.zero()) {
        // 3. Nothing to settle.
        imposta(sb::SB_IRPEF_NETTA, Dec{});
        imposta(sb::SB_NETTO, t);
    } else if (y.segno() < 0) {
        // 4. Tax to withhold.
        imposta(sb::SB_IRPEF_NETTA, -(inBusta ? y : daTrattenere));
        imposta(sb::SB_NETTO, t - val(b, sb::SB_IRPEF_NETTA));
        imposta(sb::SB_CREDITO_RESIDUO, Dec{});
    } else if (inBusta) {
        // 5. A refund paid in the net pay.
        imposta(sb::SB_NETTO, t + y);
        imposta(sb::SB_RIMBORSO_NETTO, y);
        imposta(sb::SB_CREDITO_RESIDUO, Dec{});
        imposta(sb::SB_RIMBORSO_RIPORTATO, Dec{});
        imposta(sb::SB_IRPEF_NETTA, Dec{});
    } else {
        // A refund kept: the net pay bears only what either year leaves to withhold.
        imposta(sb::SB_IRPEF_NETTA, Dec{});
        imposta(sb::SB_NETTO, t + daTrattenere);
    }
    // 6. The part of a refund not settled here.
    if (y.segno() > 0 && val(b, sb::SB_CREDITO_RESIDUO).zero()) {
        imposta(sb::SB_SALDO_NON_REGOLATO, y - val(b, sb::SB_RIMBORSO_RIPORTATO));
    } else if (y.segno() > 0) {
        imposta(sb::SB_SALDO_NON_REGOLATO, y - val(b, sb::SB_CREDITO_RESIDUO));
        imposta(sb::SB_RIMBORSO_RIPORTATO, y - val(b, sb::SB_SALDO_NON_REGOLATO));
    } else {
        imposta(sb::SB_SALDO_NON_REGOLATO, Dec{});
    }
    if (ctx->flagRicalcoloB == 1) imposta(sb::SB_RIMBORSO_RIPORTATO, Dec{});
    // 7. The tax due on the payslip's own figures, the items at their own rate, and what the net
    // pay cannot carry.
    fnIrpefDovutaSub(b, b, a);
    sbArrotondaTotaliBustaSub(ctx);
    sbImponibileAliquotaPropriaSub(ctx);
    ctx->totaleB = Dec{};
    sbIncapienzaConguaglioSub(ctx);
}

void sbTotaliDifferitoSub(CalcoloBustaSubContext* ctx, char* d, int tipo) {
    const char* b = ctx->busta;
    struct Totale {
        const pds::Campo *precedente, *origine, *totale, *differito;
        bool opposto;
    };
    static constexpr Totale totali[] = {
        {&sal::SAL_PRECEDENTE_REGIONALE_DOVUTA, &sb::SB_ADDIZIONALE_REGIONALE_DOVUTA,
         &sal::SAL_TOTALE_REGIONALE_DOVUTA, &sa::SA_REGIONALE_DOVUTA, false},
        {&sal::SAL_PRECEDENTE_REGIONALE_TRATTENUTA, &sb::SB_ADDIZIONALE_REGIONALE_TRATTENUTA,
         &sal::SAL_TOTALE_REGIONALE_TRATTENUTA, &sa::SA_REGIONALE_TRATTENUTA, false},
        {&sal::SAL_PRECEDENTE_SALDO_REGIONALE_TRATTENUTO, &sb::SB_SALDO_REGIONALE_TRATTENUTO,
         &sal::SAL_TOTALE_SALDO_REGIONALE_TRATTENUTO, &sa::SA_DIFFERITO_REGIONALE_RESIDUA, false},
        {&sal::SAL_PRECEDENTE_COMUNALE_DOVUTA, &sb::SB_ADDIZIONALE_COMUNALE_DOVUTA,
         &sal::SAL_TOTALE_COMUNALE_DOVUTA, &sa::SA_COMUNALE_DOVUTA, false},
        {&sal::SAL_PRECEDENTE_COMUNALE_TRATTENUTA, &sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA,
         &sal::SAL_TOTALE_COMUNALE_TRATTENUTA, &sa::SA_COMUNALE_TRATTENUTA, false},
        {&sal::SAL_PRECEDENTE_SALDO_COMUNALE_TRATTENUTO, &sb::SB_SALDO_COMUNALE_TRATTENUTO,
         &sal::SAL_TOTALE_SALDO_COMUNALE_TRATTENUTO, &sa::SA_DIFFERITO_COMUNALE_RESIDUA, false},
        {&sal::SAL_PRECEDENTE_SALDO_REGIONALE, &sb::SB_SALDO_ADDIZIONALE_REGIONALE,
         &sal::SAL_TOTALE_SALDO_REGIONALE, &sa::SA_SALDO_REGIONALE, true},
        {&sal::SAL_PRECEDENTE_SALDO_COMUNALE, &sb::SB_SALDO_ADDIZIONALE_COMUNALE,
         &sal::SAL_TOTALE_SALDO_COMUNALE, &sa::SA_SALDO_COMUNALE, true},
        {&sal::SAL_PRECEDENTE_SALDO_REGIONALE_OPPOSTO, &sbl::SBL_SALDO_REGIONALE_OPPOSTO,
         &sal::SAL_TOTALE_SALDO_REGIONALE_OPPOSTO, &sal::SAL_DIFFERITO_SALDO_REGIONALE_OPPOSTO,
         false},
        {&sal::SAL_PRECEDENTE_SALDO_COMUNALE_OPPOSTO, &sbl::SBL_SALDO_COMUNALE_OPPOSTO,
         &sal::SAL_TOTALE_SALDO_COMUNALE_OPPOSTO, &sal::SAL_DIFFERITO_SALDO_COMUNALE_OPPOSTO,
         false},
        {&sal::SAL_PRECEDENTE_SALDO_NON_REGOLATO, &sb::SB_SALDO_NON_REGOLATO,
         &sal::SAL_TOTALE_SALDO_NON_REGOLATO, &sa::SA_DIFFERITO_SALDO_NON_REGOLATO, false},
        {&sal::SAL_PRECEDENTE_RIMBORSO_RIPORTATO, &sb::SB_RIMBORSO_RIPORTATO,
         &sal::SAL_TOTALE_RIMBORSO_RIPORTATO, &sa::SA_DIFFERITO_RIMBORSO_RIPORTATO, false},
        {&sal::SAL_PRECEDENTE_RIMBORSO_SUCCESSIVE, &sb::SB_RIMBORSO_SUCCESSIVE,
         &sal::SAL_TOTALE_RIMBORSO_SUCCESSIVE, &sa::SA_DIFFERITO_RIMBORSO_SUCCESSIVE, false},
    };
    if (tipo == 1) {
        for (const Totale& t : totali)
            pds::setDec(d, *t.precedente, val(b, *t.origine));
        pds::setDec(d, sal::SAL_PRECEDENTE_SALDO_CONGUAGLIO, val(b, sb::SB_SALDO_CONGUAGLIO));
        return;
    }
    if (tipo != 2) return;
    for (const Totale& t : totali) {
        const Dec somma = val(d, *t.precedente) + val(d, *t.differito);
        pds::setDec(d, *t.totale, t.opposto ? -somma : somma);
    }
    // The current year's refund joins the balance unless the master keeps it for a
    // recalculation.
    const Dec corrente = val(d, sa::SA_DIFFERITO_SALDO_CONGUAGLIO);
    const bool escluso =
        corrente.segno() > 0 && pds::lettera(ctx->anagrafica, sd::SD_RIMBORSI_NEL_RICALCOLO) != 'S';
    pds::setDec(d, sal::SAL_TOTALE_SALDO_CONGUAGLIO,
                val(d, sal::SAL_PRECEDENTE_SALDO_CONGUAGLIO) + (escluso ? Dec{} : corrente));
}

int sbConguaglioDifferitoSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    const int anno = valoriModuloSub().annoBusta;
    const bool precedente = fnConguaglioAnnoPrecedente(b, ctx->ditta) != 0;
    // 1. Everything the procedure fills starts from zero.
    pds::setLettera(b, sbl::SBL_CONGUAGLIO_IN_CORSO, 'S');
    sbAzzeraValoriSalvatiConguaglioSub(ctx);
    sbAzzeraDatiConguaglio(ctx);
    sbAzzeraDatiDifferitoSub(ctx, altriDati);
    // 2. The previous year on its master and figures.
    annoInCalcolo(ctx, false);
    sbAzzeraProgressiviAnnoSub(ctx);
    fnCaricaProgressiviAnnoSub(ctx, anno);
    ctx->importoRiferimentoAnagrafica = pds::dec(ctx->anagrafica, sd::SD_REDDITO_DETRAZIONI);
    if (precedente)
        if (const int rc = leggiAnagrafica(ctx, anno - 1); rc != 0) return rc;
    fnCaricaProgressiviAnnoSub(ctx, anno - 1);
    pds::setLettera(b, sb::SB_DETRAZIONI_ANAGRAFICA,
                    pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONI_GIORNI));
    if (const int rc = fnImponibileConguaglioSub(ctx, ctx->datiConguaglio, altriDati, 2);
        rc != 0 || fermato(ctx))
        return rc;
    sbSaldoConguaglioBustaSub(ctx, ctx->datiConguaglio, altriDati);
    if (fermato(ctx)) return 0;
    sbSaldiAddizionaliSub(ctx, 0, 1);
    sbSalvaRisultatiConguaglioSub(ctx);
    // 3. The current year on its own.
    sbAzzeraProgressiviAnnoSub(ctx);
    if (precedente)
        if (const int rc = leggiAnagrafica(ctx, anno); rc != 0) return rc;
    fnCaricaProgressiviAnnoSub(ctx, anno);
    ctx->importoRiferimentoAnagrafica = pds::dec(ctx->anagrafica, sd::SD_REDDITO_DETRAZIONI);
    sbAzzeraDatiConguaglio(ctx);
    annoInCalcolo(ctx, true);
    sbEliminaRighePersonalizzazioneSub(ctx, "NOTAX ");
    sbEliminaRighePersonalizzazioneSub(ctx, "FNOTAX");
    pds::setLettera(b, sb::SB_DETRAZIONI_ANAGRAFICA,
                    pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONI_GIORNI));
    if (const int rc = fnImponibileConguaglioSub(ctx, ctx->datiConguaglio, altriDati, 2);
        rc != 0 || fermato(ctx))
        return rc;
    sbSaldoConguaglioBustaSub(ctx, ctx->datiConguaglio, altriDati);
    if (fermato(ctx)) return 0;
    // 4. Both years into the payslip.
    chiusura(ctx, altriDati);
    if (fermato(ctx)) return 0;
    // 5. Both years' tax worked out again from there.
    return sbRicalcoloConguaglioDifferitoSub(ctx, altriDati);
}

int sbRicalcoloConguaglioDifferitoSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    char* e = ctx->datiConguaglio;
    const int anno = valoriModuloSub().annoBusta;
    const bool precedente = fnConguaglioAnnoPrecedente(b, ctx->ditta) != 0;
    const auto tasse = [&] {
        const int rc = sbImpostaConguaglioSub(ctx, e, altriDati, 2);
        if (rc != 0 || fermato(ctx)) return rc;
        sbSaldoConguaglioBustaSub(ctx, e, altriDati);
        return 0;
    };
    // 1. The previous year.
    sbAzzeraProgressiviAnnoSub(ctx);
    if (precedente)
        if (const int rc = leggiAnagrafica(ctx, anno - 1); rc != 0) return rc;
    fnCaricaProgressiviAnnoSub(ctx, anno - 1);
    annoInCalcolo(ctx, false);
    if (const int rc = tasse(); rc != 0 || fermato(ctx)) return rc;
    pds::setDec(e, sc::SC_IRPEF_NETTA, Dec{});
    pds::setDec(e, sc::SC_NETTO, Dec{});
    sbSaldiAddizionaliSub(ctx, 0, 1);
    sbSalvaRisultatiConguaglioSub(ctx);
    // 2. The current year from what its area kept.
    sbAzzeraProgressiviAnnoSub(ctx);
    if (precedente)
        if (const int rc = leggiAnagrafica(ctx, anno); rc != 0) return rc;
    fnCaricaProgressiviAnnoSub(ctx, anno);
    sbRipristinaDaAltriDatiSub(ctx, altriDati);
    annoInCalcolo(ctx, true);
    for (int volta = 0; volta < (pds::intero(b, sb::SB_ANNO_DETRAZIONI) > 2002 ? 2 : 1); ++volta)
        if (const int rc = tasse(); rc != 0 || fermato(ctx)) return rc;
    // 3. Both years into the payslip, then the previous year's figures as the payslip shows it.
    chiusura(ctx, altriDati);
    if (fermato(ctx)) return 0;
    sbAzzeraProgressiviAnnoSub(ctx);
    return fnCaricaProgressiviAnnoSub(ctx, anno - 1);
}

}  // namespace kal::collab
