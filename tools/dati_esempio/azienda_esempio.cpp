#include "tools/dati_esempio/azienda_esempio.hpp"

#include "tools/dati_esempio/dirigente_esempio.hpp"

namespace kal::strumenti {

generatore::Azienda aziendaInstallazione() {
    generatore::Azienda a = generatore::aziendaEsempio();
    // The company's manager, with his funds.
    a.dipendenti.push_back(dirigenteEsempio());
    a.schede.push_back(a.dipendenti.back().persona);
    for (generatore::Dipendente& d : a.dipendenti)
        d.bustaDalMotore = true;
    return a;
}

}  // namespace kal::strumenti
