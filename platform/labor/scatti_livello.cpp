#include "platform/labor/scatti_livello.hpp"

#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/paga_livello.hpp"

namespace kal::labor::accordi {

int sbCalcolaScattiLivelloContrattualeW32(StrutturaScattiLivello* struttura) {
    if (struttura == nullptr) return TABCO_RICHIESTA_ERRATA;
    core::Dec{}.salva(struttura->Importo, 7);
    int32_t progressivo = struttura->Richiesta.Progressivo;
    if (progressivo == 0) {
        const int rc = fnLetturaProgressivoLivelloW32(&struttura->Richiesta, &progressivo);
        if (rc < 0) return rc;
        if (rc == 0) return 0;
    }
    std::vector<char> livello(LUNGHEZZA_RECORD_TABCO, 0);
    const int rc =
        fnLetturaLivelloDaProgressivoW32(&struttura->Richiesta, progressivo, livello.data());
    if (rc != 1) return rc;
    const core::Dec uno = pds::dec(livello.data(), pds::tabcoliv::TL_IMPORTO_SCATTO);
    (uno * core::Dec::daIntero(struttura->NumeroScatti)).salva(struttura->Importo, 7);
    return 1;
}

}  // namespace kal::labor::accordi
