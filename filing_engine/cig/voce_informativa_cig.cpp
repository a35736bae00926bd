#include "filing_engine/cig/voce_informativa_cig.hpp"

#include <cstring>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/cig/voce_evento_cig.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

void sbPostaVoceCodice(const char* parametri, const char* mtele, const char* busta,
                       const char* codice, const char* testo, const char* codiceSecondario,
                       const char* importo) {
    if (fnIsBustaSenzaVociEventoCig(busta, aziendaParametri(parametri)) == 1) return;
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    std::memcpy(voce.Codice, codice, 4);
    std::memcpy(voce.Testo, testo, sizeof voce.Testo);
    std::memcpy(voce.ValoreRiferimento, codiceSecondario, sizeof voce.ValoreRiferimento);
    std::memcpy(voce.ImportoRiferimento, importo, LUNGHEZZA_DECIMALE_VOCE);
    // Information only: the worker reconciliation does not take it.
    voce.AggiornaQuadratura = 0;
    fnPostaVoceDM10(&voce);
}

}  // namespace kal::filing
