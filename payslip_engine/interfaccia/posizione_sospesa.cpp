/*
 * Runs the shared calculation steps in a reduced order for a suspended worker, all on the one
 * payslip record held by the context. The entry function builds a short-lived runner and calls
 * esegui, which goes through the fund base, the leave check, the accrual and the tax adjustment
 * before it considers the 13th or 14th. A refusal returns at once, so the later steps do not run,
 * and nothing here undoes what the earlier ones wrote.
 */
#include "payslip_engine/interfaccia/posizione_sospesa.hpp"

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/eventi/aspettativa_mese.hpp"
#include "payslip_engine/fondi/driver_contributi.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;

constexpr int FERMO = 1;
// The calculation-log field of the payslip's contribution base.
constexpr int CAMPO_LOG_IMPONIBILE_CONTRIBUTI = 11;

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

// Adds no data members to its base, so whatever passes between the steps travels through the
// context and the caller's buffers.
class PosizioneSospesa : public EsecutorePassiBusta {
  public:
    using EsecutorePassiBusta::EsecutorePassiBusta;
    int esegui(bool conMensilitaAggiuntive);

  private:
    bool mensilitaNelMese() const;
    int mensilitaAggiuntiva();
};

// The company pays the 13th (or the 14th) in this month's payslip and the worker's master lets
// him have it: only a base payslip.
bool PosizioneSospesa::mensilitaNelMese() const {
    const char* busta = ctx_->recordBusta;
    const char* anagrafica = ctx_->anagraficaDipendente;
    const char* ditta = ctx_->recordDitta;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return false;
    const int mese = pds::intero(busta, bu::BU_MESE);
    // Both letters and the month must agree: with DT_FINE_MATURAZIONE_13 at 12, a payslip of month
    // 12 qualifies and one of month 11 does not. If the 14th qualifies too, the answer is still
    // one true and mensilitaAggiuntiva runs once.
    const bool tredicesima = pds::lettera(anagrafica, dip::DIP_TREDICESIMA) == 'S' &&
                             pds::lettera(ditta, dt::DT_TREDICESIMA_IN_BUSTA) == 'B' &&
                             pds::intero(ditta, dt::DT_FINE_MATURAZIONE_13) == mese;
    const bool quattordicesima = pds::lettera(anagrafica, dip::DIP_QUATTORDICESIMA) == 'S' &&
                                 pds::lettera(ditta, dt::DT_QUATTORDICESIMA_IN_BUSTA) == 'B' &&
                                 pds::intero(ditta, dt::DT_FINE_MATURAZIONE_14) == mese;
    return tredicesima || quattordicesima;
}

// The additional pay of the month with its bases worked out again from nothing. 1 stop.
int PosizioneSospesa::mensilitaAggiuntiva() {
    const int pagata = passoCalcolaMensilitaAggiuntiveBusta(ctx_, con(1));
    // Tested before the general non-zero case, which would otherwise turn this stop into a 0.
    // After any other non-zero answer the bases are not reworked and the payslip counts as done.
    if (pagata == MENSILITA_NON_DISPONIBILE) return FERMO;
    if (pagata != 0) return 0;
    passoAzzeraImponibiliMensilitaAggiuntive(ctx_, con());
    if (passoCalcolaCausaliBusta(ctx_, con(0)) != 0) return FERMO;
    if (passoCalcolaContributiINPS(ctx_, con()) != 0) return FERMO;
    if (passoCalcolaImponibileIRPEF(ctx_, con()) != 0) return FERMO;
    if (passoCalcolaCausaliRitenuteAddizionali(ctx_, con()) != 0) return FERMO;
    passoArrotondaTotaliBusta(ctx_, con());
    return 0;
}

int PosizioneSospesa::esegui(bool conMensilitaAggiuntive) {
    char* busta = ctx_->recordBusta;
    if (passoImponibileFondoSolidarietaRapporti(ctx_, con()) != 0) return FERMO;
    sbVerificaPeriodoAspettativaMese(
        ctx_->recordDitta, ctx_->anagraficaDipendente, pds::data(busta, bu::BU_DATA_CESSAZIONE),
        busta, ctx_->datiNuovoConguaglio, ctx_->meseRiferimento, ctx_->annoRiferimento);
    if (pds::lettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE) == '4')
        passoMaturazioneFeriePermessi(ctx_, con());
    // Both bases are fields of the same payslip record, so the record is passed twice and the
    // offsets tell them apart; the length is that of the contribution base.
    movebyte_log(ctx_, CAMPO_LOG_IMPONIBILE_CONTRIBUTI, "", busta,
                 campoLog(bu::BU_IMPONIBILE_CONTRIBUTI), busta,
                 campoLog(bu::BU_IMPONIBILE_PREVIDENZIALE), bu::BU_IMPONIBILE_CONTRIBUTI.lunghezza);
    // Only a negative answer stops here, unlike the steps that stop on any non-zero value: -1 ends
    // the run, while 1 goes on to the additional pay.
    if (passoConguaglioFiscaleBusta(ctx_, con()) < 0) return FERMO;
    if (conMensilitaAggiuntive && mensilitaNelMese()) return mensilitaAggiuntiva();
    return 0;
}

}  // namespace

int sbCalcoloPosizioneSospesa(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                              char* datiBusteCE, bool conMensilitaAggiuntive) {
    PosizioneSospesa posizione(ctx, altriDati, datiSBuste, datiBusteCE);
    return posizione.esegui(conMensilitaAggiuntive);
}

}  // namespace kal::payslip
