#include "filing_engine/cig/evento_figurativo.hpp"

#include "filing_engine/archives/campi_record.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"

namespace kal::filing {

namespace {
namespace ec = pds::evcig;
using campi::intero;

constexpr int TIPO_DEROGA_FIGURATIVA = 8;

bool prorogaFondo(const char* evento) {
    return *pds::posto(evento, ec::EC_PROROGA_FONDO) == 'S';
}

}  // namespace

int fnIsCasoSpecialeMarzoMaggio2020(const char* evento) {
    const int mese = pds::intero(evento, ec::EC_MESE);
    const char* tipoContribuzione = pds::posto(evento, ec::EC_TIPO_CONTRIBUZIONE);
    const bool senzaTipo = (tipoContribuzione[0] == ' ' || tipoContribuzione[0] == '\0') &&
                           (tipoContribuzione[1] == ' ' || tipoContribuzione[1] == '\0');
    return pds::intero(evento, ec::EC_TIPO) == TIPO_DEROGA_FIGURATIVA &&
                   pds::intero(evento, ec::EC_ANNO) == 2020 && mese >= 3 && mese <= 5 &&
                   prorogaFondo(evento) && senzaTipo
               ? 1
               : 0;
}

int fnIsEventoFigurativoValido(const char* evento) {
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    if ((tipo == 6 || tipo == 7) && !prorogaFondo(evento)) return 0;
    if (tipo == TIPO_DEROGA_FIGURATIVA &&
        (!prorogaFondo(evento) || fnIsCasoSpecialeMarzoMaggio2020(evento) == 1))
        return 0;
    return 1;
}

}  // namespace kal::filing
