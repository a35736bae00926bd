#include "tools/dati_esempio/azienda_esempio.hpp"

namespace kal::strumenti {

generatore::Azienda aziendaInstallazione() {
    generatore::Azienda a = generatore::aziendaEsempio();
    for (generatore::Dipendente& d : a.dipendenti)
        d.bustaDalMotore = d.cessazione == 0;
    return a;
}

}  // namespace kal::strumenti
