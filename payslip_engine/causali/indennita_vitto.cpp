#include "payslip_engine/causali/indennita_vitto.hpp"

#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tcolf.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace tf = pds::tcolf;

constexpr const char* PERSONALIZZAZIONE_INDVIT = "INDVIT";
constexpr int SWITCH_VITTO_ALLOGGIO = 3;

bool conVittoOAlloggio(const char* anagrafica) {
    for (int k = 0; k < SWITCH_VITTO_ALLOGGIO; ++k)
        if (pds::lettera(anagrafica, di::DIP_VITTO_ALLOGGIO, k) == 'S') return true;
    return false;
}

}  // namespace

void sbAggiungiINDVIT(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio) {
    if (ctx == nullptr || conteggio == nullptr || ctx->recordBusta == nullptr) return;
    if (*conteggio < 0 || *conteggio >= riga_causale::NUMERO_RIGHE) return;
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(busta, bu::BU_GENERE) != 'A') return;
    const char varieta = pds::lettera(busta, bu::BU_BASE_N);
    if (varieta != 'T' && varieta != 'Q') return;
    if (pds::lettera(anagrafica, di::DIP_LAVORATORE_DOMESTICO) != 'S') return;
    if (!conVittoOAlloggio(anagrafica)) return;
    // An INDVIT row already on the payslip is kept as it stands; the rows the automatic sources
    // add do not carry their definition's personalisation yet, so the definitions tell.
    if (fnIndiceRigaDaDefinizione(ctx, PERSONALIZZAZIONE_INDVIT) >= 0) return;

    std::vector<char> tabella(DIMENSIONE_RECORD, 0);
    const int letta =
        fnLeggiTcolf(static_cast<int>(pds::intero(busta, bu::BU_ANNO)), tabella.data());
    // Without the table the allowance cannot be known: better no row than a wrong one.
    if (letta < 0) return;
    core::Dec importo;
    if (letta == 0) {
        for (int k = 0; k < SWITCH_VITTO_ALLOGGIO; ++k)
            if (pds::lettera(anagrafica, di::DIP_VITTO_ALLOGGIO, k) == 'S')
                importo += pds::dec(tabella.data(), tf::TCF_VALORE_VITTO_ALLOGGIO, k);
        importo = importo *
                  core::Dec::daIntero(pds::intero(tabella.data(), tf::TCF_GIORNI_VITTO_ALLOGGIO));
    }

    std::vector<char> definizione(DIMENSIONE_RECORD, 0);
    if (fnLeggiCausalePersonalizzazione(PERSONALIZZAZIONE_INDVIT, definizione.data()) != 1) return;
    const int codice = static_cast<int>(pds::intero(definizione.data(), pds::causa::CA_CODICE));
    if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0) return;

    char* r = riga(ctx, *conteggio);
    scriviParola(r, rcb::RCB_CODICE, codice);
    pds::setLettera(r, rcb::RCB_TIPO, tipoRiga);
    pds::setDec(r, rcb::RCB_ORE, core::Dec{});
    pds::setDec(r, rcb::RCB_PERCENTUALE, core::Dec{});
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, importo);
    if (ctx->segnalazioni.bustaCodificata == 0)
        pds::setLettera(r, rcb::RCB_BLOCCATA, importo.zero() ? 0 : 1);
    ++*conteggio;
}

}  // namespace kal::payslip
