#include "tools/dati_esempio/azienda_esempio.hpp"

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

int creaAziendaEsempio() {
    generatore::Azienda a;
    a.dipendenti = {{{1, "ROSSI", "MARIO", "TSTRSS80A01H501Z"}, 3},
                    {{2, "BIANCHI", "ANNA", "TSTBNC85B41H501X"}, 2}};
    a.registro = {{101, "VERDI", "LUCA", "TSTVRD75C03H501K"}};
    a.schede = {{1, "ROSSI", "MARIO", "TSTRSS80A01H501Z"},
                {2, "BIANCHI", "ANNA", "TSTBNC85B41H501X"},
                {101, "VERDI", "LUCA", "TSTVRD75C03H501K"}};
    return generatore::creaAzienda(a);
}

}  // namespace kal::strumenti
