#include "collab_payslip/contesto/arrotondamento_sub.hpp"

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;

void arrotonda(char* record, const pds::Campo& campo, int ripetizione = 0) {
    sbArrotondaSub(record, campo.offsetDi(ripetizione), 0);
}

// The seven amounts of the compensation block, "Compenso" last.
void bloccoCompenso(char* record) {
    for (int i = 0; i < 4; ++i)
        arrotonda(record, sb::SB_IMPORTI_COMPENSO, i);
    arrotonda(record, sb::SB_CONTRIBUTO_AGGIUNTIVO_AZIENDA);
    arrotonda(record, sb::SB_CONTRIBUTO_AGGIUNTIVO_COLLABORATORE);
    arrotonda(record, sb::SB_IMPORTO_517);
}

void imponibiliERitenute(char* busta) {
    arrotonda(busta, sb::SB_IMPONIBILE_ARROTONDATO);
    arrotonda(busta, sb::SB_IMPONIBILE_NON_ARROTONDATO);
    arrotonda(busta, sb::SB_IMPONIBILE_INAIL);
    arrotonda(busta, sb::SB_IMPONIBILE_INPS);
    arrotonda(busta, sb::SB_RITENUTE_INPS);
}

void fasceInps(char* busta) {
    for (int k = 0; k < 2; ++k) {
        arrotonda(busta, sb::SB_IMPORTO_B, k);
        arrotonda(busta, sb::SB_IMPORTO_A, k);
    }
    for (int k = 0; k < 2; ++k)
        arrotonda(busta, sb::SB_MARGINE_FASCIA, k);
    arrotonda(busta, sb::SB_IMPONIBILE);
    arrotonda(busta, sb::SB_IMPONIBILE_SECONDO);
}

}  // namespace

core::Dec fnArrotondatoSub(core::Dec importo, int opzione) {
    char t[7];
    importo.salva(t, 7);
    labor::svc4::fnArrotondLire_EuroW32(t, opzione, valoriModuloSub().flagValuta);
    return core::Dec::carica(t, 7);
}

core::Dec fnPercentualeSub(core::Dec importo, core::Dec aliquota) {
    return core::Dec::dividi(importo * aliquota, core::Dec::daIntero(100));
}

void sbArrotondaSub(char* record, int offset, int opzione) {
    labor::svc4::fnArrotondLire_EuroW32(record + offset, opzione, valoriModuloSub().flagValuta);
}

void sbArrotondaTotaliBustaSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    bloccoCompenso(b);
    arrotonda(b, sb::SB_TOTALE_LORDO);
    imponibiliERitenute(b);
    arrotonda(b, sb::SB_TOTALE_DETRAZIONI_CREDITI);
    arrotonda(ctx->datiConguaglio, sc::SC_TOTALE_DETRAZIONI_CREDITI);
    if (pds::dec(b, sb::SB_TOTALE_LORDO).segno() < 0) {
        pds::setDec(b, sb::SB_IMPONIBILE_NON_ARROTONDATO, Dec{});
        sbAzzeraLog(ctx, 1, "", b, sb::SB_IMPONIBILE_ARROTONDATO);
        pds::setDec(b, sb::SB_BASE_CAUSALI, Dec{}, 0);
    }
    arrotonda(ctx->datiConguaglio, sc::SC_IMPONIBILE_FISCALE);
    fasceInps(b);
    arrotonda(b, sb::SB_CONTRIBUTI_AZIENDA);
    arrotonda(ctx->datiConguaglio, sc::SC_CONTRIBUTO_AGGIUNTIVO);
    arrotonda(ctx->datiConguaglio, sc::SC_CREDITI_ANNO, 1);
    arrotonda(ctx->datiConguaglio, sc::SC_CREDITI_ANNO, 0);
}

void sbArrotondaRecordBustaSub(CalcoloBustaSubContext* ctx, char* record) {
    char* b = ctx->busta;
    bloccoCompenso(record);
    arrotonda(b, sb::SB_TOTALE_LORDO);
    imponibiliERitenute(b);
    // The total of the deductions and credits lies at the same place in both layouts.
    static_assert(sb::SB_TOTALE_DETRAZIONI_CREDITI.offset ==
                  sc::SC_TOTALE_DETRAZIONI_CREDITI.offset);
    arrotonda(record, sb::SB_TOTALE_DETRAZIONI_CREDITI);
    fasceInps(b);
    arrotonda(b, sb::SB_IMPOSTA_TASSAZIONE_SEPARATA);
    arrotonda(b, sb::SB_CONTRIBUTI_AZIENDA);
}

}  // namespace kal::collab
