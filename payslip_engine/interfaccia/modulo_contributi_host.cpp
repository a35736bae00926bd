/*
 * Computes one INPS contribution form for the host's open payslip. The event grid comes through
 * the handle in the host structure, the rest through a private context loaded from the host
 * record, and the calculation receives the host's own operation buffer as its form.
 */
#include "payslip_engine/interfaccia/modulo_contributi_host.hpp"

#include <cstdint>
#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/anagrafica_unificata.hpp"

namespace kal::payslip {

int fnCalcolaSingoloFormContributiINPS_RilSalari(void** ambiente, char* hostRecord, int offset,
                                                 int flag) {
    namespace bh = pds::busta_host;
    namespace bu = pds::buste;
    if (ambiente == nullptr || *ambiente == nullptr || hostRecord == nullptr) return 0;
    const int fase = leggiParola(hostRecord, bh::BH_ARGOMENTO_1);
    const int indice = leggiParola(hostRecord, bh::BH_ARGOMENTO_2);
    char* modulo =
        pds::posto(host::operazione(hostRecord), pds::busta_host_operazione::BHO_BUFFER_1);
    // The grid is always the one of the host structure's handle, whatever the mode.
    const auto handle = static_cast<uint32_t>(
        leggiParola(static_cast<const char*>(*ambiente), pds::ambiente_host::AH_TABELLA_RIGHE));
    const auto* tabella = core::risolviHandle<TabellaRigheCausali>(handle);
    if (tabella == nullptr) return 0;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 0;
    CalcoloBustaContext* ctx = contesto.get();
    // The calculation works on a copy, so the host's grid stays untouched. The copy precedes the
    // loading, which thus finds the rows already in the context.
    std::memcpy(ctx->righeCausali, tabella, riga_causale::DIMENSIONE_TABELLA);
    if (fnCaricaContestoBusta(ctx, hostRecord) == 0) return 0;
    char* busta = ctx->recordBusta;
    // The master comes after the loading because its year and employee are those of the loaded
    // payslip.
    if (labor::files::fnLAVAccessoUnificatoAnagraficaDipendenteW32(
            ctx->anagraficaDipendente, ctx->datiSupplementariDipendente,
            pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) != 0)
        return 0;
    const char* importo = nullptr;
    int bassi = 0;
    // Offset 40 with flag 1 points 40 bytes into the SBuste data and passes 1 on. Offset 0 with
    // flag 0 passes a null pointer, so nothing is left out; offset 0 with flag 1 ends here.
    if (offset >= 1) {
        importo = ctx->datiSBuste + offset;
        bassi = flag;
    } else if (flag != 0) {
        return 0;
    }
    sbCalcolaSingoloFormContributiINPS_RilSalari(
        ctx, fase, indice, ctx->anagraficaDipendente, busta, ctx->recordRBuste, ctx->datiSBuste,
        ctx->altriDatiBusta, ctx->datiNuovoConguaglio, modulo,
        pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA), importo, bassi);
    return 0;
}

}  // namespace kal::payslip
