#include "payslip_engine/contesto/servizi_controlli.hpp"

#include <string>

#include "payslip_engine/contesto/buste_rapporto.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/nomi_alternativi.hpp"
#include "payslip_engine/testata/azzera_campi_fiscali.hpp"
#include "payslip_engine/testata/codice_fine_rapporto.hpp"

namespace kal::payslip {

ServiziControlliBusta& serviziControlliBusta() {
    static ServiziControlliBusta servizi = [] {
        ServiziControlliBusta s;
        s.fnMeseBustaLicenziamentoPrecedente = fnMeseBustaLicenziamentoPrecedente;
        s.fnCodiceQualificaDaLettera = [](char* lettera, char* codice, const char* anagrafica,
                                          char* busta, char* nuovoConguaglio) {
            fnCodiceQualificaDaLettera(lettera, codice, anagrafica, busta, nuovoConguaglio);
        };
        // The municipal surcharge table of the termination check.
        s.fnAddizionaleComunaleDelComune = servizi::fnAddizionaleComunaleDelComune;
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
