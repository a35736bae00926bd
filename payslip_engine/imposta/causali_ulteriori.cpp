#include "payslip_engine/imposta/causali_ulteriori.hpp"

#include "payslip_engine/causali/base_retributiva.hpp"
#include "payslip_engine/causali/bonus_100_marzo_2020.hpp"
#include "payslip_engine/causali/bonus_turismo.hpp"
#include "payslip_engine/causali/causale_imcode.hpp"
#include "payslip_engine/causali/causali_tainqcoe.hpp"
#include "payslip_engine/causali/contributo_cigs_apprendisti.hpp"
#include "payslip_engine/causali/fringe_benefit.hpp"
#include "payslip_engine/causali/indennita_una_tantum_2022.hpp"
#include "payslip_engine/causali/recuperi_busta.hpp"
#include "payslip_engine/causali/recupero_eventi_cig.hpp"
#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/solidarieta_causali.hpp"
#include "payslip_engine/cig/recupero_eventi_cig.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contributi/bonus_part_time.hpp"
#include "payslip_engine/contributi/inail_forfetario.hpp"
#include "payslip_engine/ferie/righe_residui.hpp"
#include "payslip_engine/imposta/detrazioni_integrative.hpp"
#include "payslip_engine/imposta/rate_sospese.hpp"
#include "payslip_engine/imposta/rimborsi_forfetari.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace {

// The rows in use: the rows are compact, so the first free row counts them.
int righeInUso(const CalcoloBustaContext* ctx) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        if (codiceRiga(ctx, n) <= 0) return n;
    return riga_causale::NUMERO_RIGHE;
}

}  // namespace

int fnCausaliUlterioriPreparazione(CalcoloBustaContext* ctx, char* altriDatiBusta, int* conteggio) {
    if (ctx == nullptr || conteggio == nullptr || ctx->recordBusta == nullptr) return -1;
    // The items write into the other-data record the caller hands over; the context's own pointer
    // is put back when the preparation ends.
    struct AltriDati {
        CalcoloBustaContext* ctx;
        char* precedenti;
        ~AltriDati() { ctx->altriDatiBusta = precedenti; }
    } ripristino{ctx, ctx->altriDatiBusta};
    if (altriDatiBusta != nullptr) ctx->altriDatiBusta = altriDatiBusta;
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    auto aggiorna = [&] { *conteggio = righeInUso(ctx); };
    // The fringe-benefit notice is shown at most once in the operation.
    if (ctx->preparazioneCausali.avvisoBenefit == 0) ctx->preparazioneCausali.avvisoBenefit = 1;

    sbRimborsiForfetariArt44(ctx, busta);
    aggiorna();
    sbRateCausaliFor(ctx, busta);
    aggiorna();
    // The carried-over adjustment of the first payslip's refund.
    sbInserisciCausaleIMCODE(ctx, busta);
    aggiorna();
    sbInserisciCausaleBONFAM(ctx);
    aggiorna();
    sbRateTributiSospesi(ctx, busta);
    aggiorna();
    // The monthly accrual items of an employee paid them month by month, without amount yet.
    sbPreparaRigheMaggiorazioni(ctx, anagrafica);
    aggiorna();
    sbInserisciRigheVittoAlloggio(ctx, anagrafica);
    aggiorna();
    fnValorizzaCausaliCDSR(ctx);
    aggiorna();
    sbRecuperoSolidarieta2015(ctx, busta);
    aggiorna();
    // Holidays, leave, other absences: each kind's residue rows in that order.
    for (const char tipo : {'F', 'P', 'A'}) {
        sbValorizzaResiduiFeriePermessi(ctx, tipo);
        aggiorna();
    }
    // The recovery of wage supplement advanced beyond what was granted; then the tax-assistance
    // reimbursement and recovery of the employee's C data, once in the year.
    sbRecuperiIntegrazioneCig(ctx, busta);
    aggiorna();
    sbRecuperiDatiC(ctx, busta);
    aggiorna();
    // The allowance advanced on the fund events settled in the month, reclaimed item by item.
    sbCausaliRecuperoEventiCig(ctx, anagrafica, busta, ctx->altriDatiBusta);
    aggiorna();
    // The apprentices' CIGS share of 2015 and 2018 that the payroll had not withheld.
    sbCalcolaContributoCigsApprendisti2015(ctx);
    aggiorna();
    sbCalcolaContributoCigsApprendisti2018(ctx, anagrafica, busta);
    aggiorna();
    sbInserisciCausaleBonusPartTime(ctx, ctx->datiSupplementariDipendente, busta);
    aggiorna();
    sbValorizzaCausaliDeint(ctx, anagrafica, ctx->datiSupplementariDipendente, busta);
    aggiorna();
    sbValorizzaCausaleBon100(ctx);
    aggiorna();
    sbIndennitaUnaTantumINDENN(ctx, busta, anagrafica, ctx->recordDitta);
    aggiorna();
    sbCalcolaBonusTurismo(ctx, busta, nullptr, nullptr);
    aggiorna();
    sbImpostaCausaleINAILG(ctx, busta, anagrafica, ctx->recordDitta);
    aggiorna();
    sbCalcolaCausaliTainqcoe(ctx, busta, nullptr, nullptr);
    aggiorna();
    fnControllaLimiteFringeBenefit(ctx, ctx->recordDitta, anagrafica, busta);
    aggiorna();

    if (ctx->preparazioneCausali.parolaErrore != 0) return ctx->preparazioneCausali.parolaErrore;
    if (pds::lettera(busta, pds::buste::BU_SENZA_SOGLIA_BENEFIT) != 'X') {
        sbCalcolaFringeBenefitSoglia(ctx, nullptr, anagrafica, busta);
        aggiorna();
    }
    return 0;
}

}  // namespace kal::payslip
