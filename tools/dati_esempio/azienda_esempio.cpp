#include "tools/dati_esempio/azienda_esempio.hpp"

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

int creaAziendaEsempio() {
    return generatore::creaAzienda(generatore::aziendaEsempio());
}

}  // namespace kal::strumenti
