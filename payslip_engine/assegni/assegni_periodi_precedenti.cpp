#include "payslip_engine/assegni/assegni_periodi_precedenti.hpp"

#include <string>

#include "payslip_engine/assegni/anf_arretrati_busta.hpp"
#include "payslip_engine/assegni/arretrati_busta_precedente.hpp"
#include "payslip_engine/assegni/assegni_dati_dipendente.hpp"
#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/release_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace sb = pds::sbuste;
using core::Dec;

// From this release the arrears of earlier periods reach the payslip through the statement
// record's two totals; before it the arrears to pay stood in the allowance itself.
constexpr long RELEASE_TOTALI_SBUSTE = 14260;

// The working copy of busanfp under TEMP; empty when its path cannot be made.
std::string percorsoLavoro() {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioBusAnfp(0, percorso) <= 0) return {};
    return percorso;
}

// Walks the employee's base payslips of the allowance year before the current payslip: from
// July of the same year for July to December; for January to June the payslips of July to
// December of the year before, then those of the year up to the current one.
void scorriAnnoAssegni(CalcoloBustaContext* ctx, labor::files::VisitatoreBusta visitatore,
                       StatoArretratiAnf& stato) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (mese >= 7) {
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, 7, dipendente, "B", -1, mese,
                                                           genere, numero, 0, visitatore, &stato);
        return;
    }
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno - 1, 7, dipendente, "B", 0, 12, ' ', 0,
                                                       0, visitatore, &stato);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, 1, dipendente, "B", -1, mese, genere,
                                                       numero, 0, visitatore, &stato);
}

void aggiungi(char* record, const pds::Campo& campo, Dec importo) {
    pds::setDec(record, campo, pds::dec(record, campo) + importo);
}

}  // namespace

int sbAssegniPeriodiPrecedentiDaBusAnfp(CalcoloBustaContext* ctx) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return 0;
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return 0;
    if (ctx->datiSBuste != nullptr) {
        pds::setDec(ctx->datiSBuste, sb::SB_TOTALE_TIPO_2, Dec{});
        pds::setDec(ctx->datiSBuste, sb::SB_TOTALE_TIPO_1, Dec{});
    }
    // The records of the payslip marked "N" are rebuilt at every calculation; without a working
    // copy nothing is deleted, written or totalled.
    const std::string percorso = percorsoLavoro();
    if (percorso.empty()) return 0;
    fnCancellaRecordBusAnfpTipo(percorso.c_str(), busta, 'N');
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::intero(busta, bu::BU_NUMERO) >= 1 || anno < 2019 || (anno == 2019 && mese <= 7))
        return 0;
    if (fnAssegniFamiliariDaDatiC(ctx, nullptr, nullptr, nullptr) == 0) return 0;

    StatoArretratiAnf stato{ctx, 0};
    scorriAnnoAssegni(ctx, fnArretratoAnfBusta, stato);
    if (stato.scritto == 0) {
        fnCancellaRecordBusAnfpTipo(percorso.c_str(), busta, 'N');
        return 0;
    }
    char positivo[7] = {}, negativo[7] = {};
    fnTotaliArretratiAnfBusAnfp(busta, positivo, negativo);
    const Dec daPagare = Dec::carica(positivo, 7);
    const Dec daRecuperare = Dec::carica(negativo, 7);
    if (!daPagare.zero() || !daRecuperare.zero()) {
        // A new payslip carries the release that computes it.
        if (ctx->modoCalcolo == 0) fnReleaseMewCorrente(busta);
        const bool totaliSBuste =
            labor::svc5::PAG_fnReleaseBusta_ToLongW32(busta) >= RELEASE_TOTALI_SBUSTE;
        if (daPagare > Dec{}) {
            if (!totaliSBuste)
                aggiungi(busta, bu::BU_IMPORTO_CIG, daPagare);
            else if (ctx->datiSBuste != nullptr)
                aggiungi(ctx->datiSBuste, sb::SB_TOTALE_TIPO_2, daPagare);
        }
        if (daRecuperare < Dec{} && totaliSBuste && ctx->datiSBuste != nullptr)
            aggiungi(ctx->datiSBuste, sb::SB_TOTALE_TIPO_1, daRecuperare);
    }
    return 1;
}

int sbCalcolaArretratiAssegniFamiliari(CalcoloBustaContext* ctx) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return 0;
    const char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return 0;
    const std::string percorso = percorsoLavoro();
    if (percorso.empty()) return 0;
    fnAzzeraOCancellaBusAnfpBusta(percorso.c_str(), busta, 'N');
    const int periodo = pds::intero(busta, bu::BU_ANNO) * 100 + pds::intero(busta, bu::BU_MESE);
    if (pds::intero(busta, bu::BU_NUMERO) > 0 || periodo < 202108 || periodo > 202206) return 0;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    if (fnAssegniFamiliariDaQualificaDipendente(7, 2021, dipendente) == 0) return 0;

    StatoArretratiAnf stato{ctx, 0};
    scorriAnnoAssegni(ctx, fnArretratoIncrementoBusta, stato);
    if (stato.scritto == 0) {
        fnAzzeraOCancellaBusAnfpBusta(percorso.c_str(), busta, 'N');
        return 0;
    }
    char positivo[7] = {}, negativo[7] = {};
    fnTotaliArretratiIncrementoBusAnfp(busta, positivo, negativo);
    if (ctx->datiSBuste != nullptr) {
        aggiungi(ctx->datiSBuste, sb::SB_TOTALE_TIPO_2, Dec::carica(positivo, 7));
        aggiungi(ctx->datiSBuste, sb::SB_TOTALE_TIPO_1, Dec::carica(negativo, 7));
    }
    return 1;
}

}  // namespace kal::payslip
