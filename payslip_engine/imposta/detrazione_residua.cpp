#include "payslip_engine/imposta/detrazione_residua.hpp"

#include <cstdlib>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/bonus_cuneo_fiscale.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dc = pds::dipc;
namespace dip = pds::dip;
namespace dp = pds::dipprec;
namespace sb = pds::sbuste;
namespace te = pds::tabe;
using core::Dec;

constexpr int DIMENSIONE = 4096;

// At or below this the amount is taken back at once, above it in instalments.
Dec sogliaRate() {
    return Dec::daTesto("60.00").value_or(Dec{});
}

// The flag of the general table's record 1 at `campo`.
bool opzioneTabe(const pds::Campo& campo) {
    std::vector<char> tabe(DIMENSIONE, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", tabe.data(), 1) ==
               1 &&
           pds::lettera(tabe.data(), campo) == 'S';
}

int fnSommaSBusteBusta(char* busta, void* dati) {
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' && pds::lettera(busta, bu::BU_BASE_N) != 'N')
        return 3;
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 1;
    std::vector<char> sbuste(DIMENSIONE, '\0');
    if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), 5, 0) == 0)
        *static_cast<Dec*>(dati) += pds::dec(sbuste.data(), sb::SB_ULTERIORE_DETRAZIONE);
    return 1;
}

// The further deduction the employee's earlier employments of the year paid.
Dec fnSommaDipPrecDetrazioni(const CalcoloBustaContext* ctx) {
    char totale[7] = {};
    sbTotaleRapportiPrecedenti(std::atoi(ctx->codiceDittaTesto), ctx->anagraficaDipendente,
                               dp::DPR_ULTERIORE_EROGATA, totale);
    return Dec::carica(totale, 7);
}

}  // namespace

int fnImportoCausaleCUNRAT(CalcoloBustaContext* ctx, const char* sbuste, Dec* importo) {
    *importo = Dec{};
    if (pds::dec(sbuste, sb::SB_CREDITO_DA_RECUPERARE) <= sogliaRate()) return 0;
    if (!pds::dec(sbuste, sb::SB_CONGUAGLIO_719).zero()) return 0;
    const Dec ulteriore = pds::dec(sbuste, sb::SB_ULTERIORE_DETRAZIONE_ANNUA);
    if (ulteriore <= Dec{}) return 0;
    if (!opzioneTabe(te::TE_RECUPERO_CREDITO_RATE)) return 0;
    if (fnTrovaRigaPersonalizzazione(ctx, "CUNRAT") < 0) return 0;
    *importo = ulteriore;
    return 1;
}

Dec fnSommaSBusteAnno(const char* busta) {
    Dec totale;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, anno == 2020 ? 7 : 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE),
        static_cast<unsigned char>(pds::lettera(busta, bu::BU_GENERE)),
        pds::intero(busta, bu::BU_NUMERO), 0, fnSommaSBusteBusta, &totale);
    return totale;
}

int fnDetrazioneResidua(CalcoloBustaContext* ctx, const char* sbuste, Dec* importo) {
    sbEliminaRighePersonalizzazioneTipo(ctx, "DETRES", '+');
    *importo = Dec{};
    // The cheap tests first: the walk over the year's payslips is needed only when a tax is left
    // due and the year gives no further deduction of its own.
    const char* busta = ctx->recordBusta;
    const Dec saldo = pds::dec(busta, bu::BU_SALDO_CONGUAGLIO);
    if (saldo.segno() >= 0 || !pds::dec(sbuste, sb::SB_ULTERIORE_DETRAZIONE_ANNUA).zero()) return 0;
    if (!opzioneTabe(te::TE_DETRAZIONE_RESIDUA)) return 0;

    const char* anagrafica = ctx->anagraficaDipendente;
    Dec totale;
    std::vector<char> datiC(DIMENSIONE, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), pds::intero(anagrafica, dip::DIP_ANNO),
            pds::intero(anagrafica, dip::DIP_NUMERO), 1, 1) == 0)
        totale += pds::dec(datiC.data(), dc::DC_ULTERIORE_EROGATA);
    totale += fnSommaDipPrecDetrazioni(ctx);
    totale += fnSommaSBusteAnno(busta);
    if (totale <= Dec{}) return 0;
    const Dec dovuta = -saldo;
    *importo = dovuta < totale ? dovuta : totale;
    return *importo > sogliaRate() ? 1 : 0;
}

void fnInserisciCausaleDETRES(CalcoloBustaContext* ctx, Dec residuo, char* importo, char* rata) {
    residuo.salva(importo, 7);
    const int rate = pds::intero(ctx->anagraficaDipendente, dip::DIP_ANNO) < 2021 ? 8 : 10;
    const Dec questa = valori::arrotonda(Dec::dividi(residuo, Dec::daIntero(rate)), 0);
    questa.salva(rata, 7);
    sbImpostaRigaBonus(ctx, "DETRES", '+', valori::arrotonda(residuo - questa, 0));
}

}  // namespace kal::payslip
