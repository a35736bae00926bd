#include "platform/labor/limite_condiviso.hpp"

#include <algorithm>

#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"

namespace kal::labor {

void sbImportoConLimiteCondiviso(const char* primo, const char* secondo, const char* detraz,
                                 char* risultato, int selettore) {
    namespace dz = pds::detraz;
    using core::Dec;
    const Dec a = Dec::carica(primo, 7);
    const Dec b = Dec::carica(secondo, 7);
    const Dec limitePrimo = pds::dec(detraz, dz::DZ_LIMITE_ONERE_PRIMO);
    const Dec limiteComune = pds::dec(detraz, dz::DZ_LIMITE_ONERI_CONDIVISO);
    const Dec selezionato = selettore == 0 ? a : b;
    Dec esito;
    if (!selezionato.zero()) {
        if ((selettore == 0 ? b : a).zero()) {
            esito = std::min(selezionato, selettore == 0 ? limitePrimo : limiteComune);
        } else {
            Dec primoAmmesso = std::min(a, limitePrimo);
            const Dec secondoAmmesso = std::min(b, limiteComune);
            if (primoAmmesso + secondoAmmesso > limiteComune)
                primoAmmesso = limiteComune - secondoAmmesso;
            esito = selettore == 0 ? primoAmmesso : secondoAmmesso;
        }
    }
    esito.salva(risultato, 7);
}

}  // namespace kal::labor
