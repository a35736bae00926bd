#include "payslip_engine/congedo_parentale_presenze.hpp"

#include <string_view>
#include <vector>

#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using core::Dec;
using core::ModoArrotondamento;

int fnGiorniInteriDaDecimale(const char* quantita, char arrotondamento) {
    const Dec q = Dec::carica(quantita, 7);
    const Dec giorni = q.arrotondato(
        0, arrotondamento == '+' ? ModoArrotondamento::Eccesso : ModoArrotondamento::Difetto);
    return static_cast<int>(giorni.parteIntera());
}

int fnIsEventoSoloConor(const char* evento) {
    bool conVoce = false;
    std::vector<char> definizione;
    for (int i = 0; i < pds::eventi::EV_CAUSALI.ripetizioni; ++i) {
        const int causale = pds::intero(evento, pds::eventi::EV_CAUSALI, i);
        if (causale == 0) continue;
        conVoce = true;
        definizione.assign(DIMENSIONE_RECORD, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                1) < 1)
            continue;
        const std::string_view p = pds::testo(definizione.data(), pds::causa::CA_CLASSE);
        if (p.substr(0, 5) != "CONOR") return 0;
    }
    return conVoce ? 1 : 0;
}

}  // namespace kal::payslip
