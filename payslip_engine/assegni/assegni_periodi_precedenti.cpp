#include "payslip_engine/assegni/assegni_periodi_precedenti.hpp"

#include <string>

#include "payslip_engine/assegni/assegni_dati_dipendente.hpp"
#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace sb = pds::sbuste;

// The walk over the earlier payslips that rebuilds the working records is not there yet: the
// payslip stops with a message naming it.
int scansioneMancante(const char* routine) {
    const std::string testo = std::string("Calcolo della busta interrotto: la routine ") + routine +
                              " non e' ancora disponibile. La busta non e' stata calcolata e non "
                              "va registrata.";
    sbErroreBusta(99, testo.c_str());
    return ARRETRATI_ANF_NON_DISPONIBILI;
}

// The working copy of busanfp under TEMP; empty when its path cannot be made.
std::string percorsoLavoro() {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioBusAnfp(0, percorso) <= 0) return {};
    return percorso;
}

}  // namespace

int sbAssegniPeriodiPrecedentiDaBusAnfp(CalcoloBustaContext* ctx) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return 0;
    const char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return 0;
    if (ctx->datiSBuste != nullptr) {
        pds::setDec(ctx->datiSBuste, sb::SB_TOTALE_TIPO_2, core::Dec{});
        pds::setDec(ctx->datiSBuste, sb::SB_TOTALE_TIPO_1, core::Dec{});
    }
    // The records of the payslip marked "N" are rebuilt at every calculation; a working copy
    // that does not exist holds none.
    if (const std::string percorso = percorsoLavoro(); !percorso.empty())
        fnCancellaRecordBusAnfpTipo(percorso.c_str(), busta, 'N');
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::intero(busta, bu::BU_NUMERO) >= 1 || anno < 2019 || (anno == 2019 && mese <= 7))
        return 0;
    if (fnAssegniFamiliariDaDatiC(ctx, nullptr, nullptr, nullptr) == 0) return 0;
    return scansioneMancante("fnArretratoAnfBusta");
}

int sbCalcolaArretratiAssegniFamiliari(CalcoloBustaContext* ctx) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return 0;
    const char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return 0;
    if (const std::string percorso = percorsoLavoro(); !percorso.empty())
        fnAzzeraOCancellaBusAnfpBusta(percorso.c_str(), busta, 'N');
    const int periodo = pds::intero(busta, bu::BU_ANNO) * 100 + pds::intero(busta, bu::BU_MESE);
    if (pds::intero(busta, bu::BU_NUMERO) > 0 || periodo < 202108 || periodo > 202206) return 0;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    if (fnAssegniFamiliariDaQualificaDipendente(7, 2021, dipendente) == 0) return 0;
    return scansioneMancante("fnArretratoIncrementoBusta");
}

}  // namespace kal::payslip
