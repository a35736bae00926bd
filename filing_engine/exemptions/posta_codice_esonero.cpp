#include "filing_engine/exemptions/posta_codice_esonero.hpp"

#include <cstring>
#include <memory>

#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

void sbPostaCodiceEsonero(const char* parametri, const char* chiave, const char* codice,
                          const char* importo) {
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, chiave);
    std::memcpy(voce->Codice, codice, 4);
    std::memcpy(voce->Importo, importo, LUNGHEZZA_DECIMALE_VOCE);
    if (fnRegistraCodicePostato(voce->Codice) == 0) voce->NumeroLavoratori = 1;
    fnPostaVoceDM10(voce.get());
}

}  // namespace kal::filing
