#include "testing/busta_prova.hpp"

#include "testing/costruttore_record.hpp"

namespace kal::testing {

std::string busta(int anno, int dipendente, int mese, char genere, int numero) {
    return CostruttoreRecord("buste")
        .testo("BU_TIPO", "B")
        .intero("BU_ANNO", anno)
        .intero("BU_DIPENDENTE", dipendente)
        .intero("BU_MESE", mese)
        .testo("BU_GENERE", std::string(1, genere))
        .intero("BU_NUMERO", numero)
        .dati();
}

}  // namespace kal::testing
