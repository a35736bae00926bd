#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"

#include <string_view>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"

namespace kal::payslip {

int fnIsVocePresenzeCigSolidarieta(const char* ditta, int giorno, const char* evento, char modo) {
    const int limite = pds::intero(ditta, pds::ditte::DT_GIORNO_LIMITE_PRESENZE);
    const bool meseDopo = pds::lettera(evento, pds::eventi::EV_MESE_PRECEDENTE) == 'S';
    const bool oltre = limite != 0 && giorno > limite;
    int esito = 1;
    if (modo == 'P') {
        if (meseDopo) return 1;
        esito = oltre ? 1 : 0;
    } else if (modo == 'C') {
        if (meseDopo) return 0;
        esito = oltre ? 0 : 1;
    } else if (meseDopo) {
        return 1;
    }
    const std::string_view classe = pds::testo(evento, pds::eventi::EV_MARCA);
    if (classe == "FES" || classe == "SOL") return modo == 'C' ? 1 : 0;
    return esito;
}

}  // namespace kal::payslip
