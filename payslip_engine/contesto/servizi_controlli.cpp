#include "payslip_engine/contesto/servizi_controlli.hpp"

#include <string>

#include "payslip_engine/contesto/buste_rapporto.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/imposta/addizionale_comunale.hpp"
#include "payslip_engine/testata/azzera_campi_fiscali.hpp"
#include "payslip_engine/testata/codice_fine_rapporto.hpp"

namespace kal::payslip {

ServiziControlliBusta& serviziControlliBusta() {
    static ServiziControlliBusta servizi = [] {
        ServiziControlliBusta s;
        s.fnMeseBustaLicenziamentoPrecedente = fnMeseBustaLicenziamentoPrecedente;
        s.fnCodiceQualificaDaLettera = [](char* lettera, char* codice, const char* anagrafica,
                                          char* busta, char* nuovoConguaglio) {
            fnCodiceFineRapportoDaTipo(lettera, codice, anagrafica, busta, nuovoConguaglio);
        };
        // The municipal surcharge table of the termination check: the amount and the exemption
        // are work values of the check, which needs only the table settled.
        s.fnAddizionaleComunaleDelComune = [](CalcoloBustaContext* ctx, const char* comune,
                                              int numero, char* reddito, char* altriDati,
                                              int livello) {
            char importo[7] = {};
            char esenzione = ' ';
            return fnAddizionaleComunaleDelComune(ctx, comune, numero, importo, &esenzione, reddito,
                                                  altriDati, livello);
        };
        // The clearing of the payslip's tax fields when the termination date is withdrawn.
        s.sbAzzeraCampiFiscaliBusta = sbAzzeraCampiFiscaliBusta;
        return s;
    }();
    return servizi;
}

int fnServizioControlliMancante(const char* passo) {
    const std::string testo = std::string("Controllo non disponibile: ") + passo + ".";
    sbErroreBusta(99, testo.c_str());
    return 1;
}

}  // namespace kal::payslip
