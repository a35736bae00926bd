#include "tools/dati_esempio/calendario_inail_2024.hpp"

#include <cstdio>

#include "payslip_engine/calendario_lavoro.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/record.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

namespace {

constexpr int ANNO = 2024;
// The calendar the masters name when they name none.
constexpr int CODICE_CALENDARIO = 0;
// The calendar kind with its Saturdays off.
constexpr int SABATO_LIBERO = 1;

}  // namespace

int scriviCalendarioEInail2024() {
    namespace ca = pds::calenda;
    namespace tn = pds::tinail;
    pds::Record calendario(ca::tracciato);
    if (payslip::fnCreaCalendarioStandard(ANNO, SABATO_LIBERO, 0, 0, calendario.dati()) != 0) {
        std::fprintf(stderr, "impossibile generare il calendario %d\n", ANNO);
        return 1;
    }
    calendario.setIntero(ca::CA_CODICE, CODICE_CALENDARIO);

    // INAIL's daily minimum wage for 2024, the floor of the premium's taxable base.
    pds::Record inail(tn::tracciato);
    inail.setIntero(tn::TN_ANNO, ANNO);
    inail.setDec(tn::TN_MINIMALE_GIORNALIERO, core::Dec::daTesto("56.87").value_or(core::Dec{}));

    int esito = generatore::scriviArchivio("/usr/pag/base/calenda", ca::tracciato, {calendario});
    esito |= generatore::scriviArchivio("/usr/lav/base/tinail", tn::tracciato, {inail});
    return esito;
}

}  // namespace kal::strumenti
