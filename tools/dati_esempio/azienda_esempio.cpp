#include "tools/dati_esempio/azienda_esempio.hpp"

#include "platform/base/codici_fiscali.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

int creaAziendaEsempio() {
    // The workers' tax codes from their names and births (all in Rome, H501), each completed with
    // its check letter.
    const generatore::Persona rossi{1, "ROSSI", "MARIO",
                                    base::completaCodiceFiscale("RSSMRA80A01H501")};
    const generatore::Persona bianchi{2, "BIANCHI", "ANNA",
                                      base::completaCodiceFiscale("BNCNNA85B41H501")};
    const generatore::Persona verdi{101, "VERDI", "LUCA",
                                    base::completaCodiceFiscale("VRDLCU75C03H501")};
    generatore::Azienda a;
    a.responsabileInvio = rossi.codiceFiscale;
    a.dipendenti = {{rossi, 3}, {bianchi, 2}};
    a.registro = {verdi};
    a.schede = {rossi, bianchi, verdi};
    return generatore::creaAzienda(a);
}

}  // namespace kal::strumenti
