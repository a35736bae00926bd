#include "filing_engine/calendar/riproporzione_importo.hpp"

#include <cstdio>

#include "filing_engine/archives/report.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/scala_retribuzione.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace dp = pds::dip;

constexpr int LD = 7;

Dec valore(const char* campo) {
    return campo != nullptr ? Dec::carica(campo, LD) : Dec();
}

}  // namespace

void sbRiproporzionaImporto(const char* dipendente, const char* busta, char* scala, char* importo,
                            const char* divisoreGiorni, const char* moltiplicatoreGiorni,
                            const char* divisoreOre, const char* moltiplicatoreOre,
                            const char* orePartTime) {
    if (dipendente == nullptr || busta == nullptr || importo == nullptr) return;
    const char classe = pds::lettera(dipendente, dp::DIP_CLASSE_ORARIO);
    bool perOre = classe == '1';
    Dec moltiplicatore = valore(moltiplicatoreOre);
    if (classe != '1' && classe != '2' && pds::lettera(busta, bu::BU_PART_TIME) == 'P' &&
        !valore(pds::posto(busta, bu::BU_ORE)).zero()) {
        perOre = true;
        if (pds::lettera(dipendente, dp::DIP_TIPO_PART_TIME) == 'I' && orePartTime != nullptr)
            moltiplicatore = valore(orePartTime);
    } else if (classe != '1' && classe != '2' &&
               *pds::posto(dipendente, pds::dip::DIP_MODO_RIPROPORZIONE) == 'S' &&
               valore(divisoreGiorni) <= valore(moltiplicatoreGiorni)) {
        return;
    }
    const Dec divisore = perOre ? valore(divisoreOre) : valore(divisoreGiorni);
    if (!perOre) moltiplicatore = valore(moltiplicatoreGiorni);

    bool zero = false;
    const Dec valoreImporto = Dec::carica(importo, LD);
    const Dec quota = Dec::dividi(valoreImporto, divisore, &zero);
    // A zero amount stays zero whatever the divisor: only a lost amount is worth a warning.
    if (zero && !valoreImporto.zero()) {
        char testo[120];
        std::snprintf(testo, sizeof testo,
                      "Dipendente %d: divisore a zero, retribuzione teorica non riproporzionata",
                      pds::intero(dipendente, dp::DIP_NUMERO));
        fnScriviMessaggioReport(0, testo);
    }
    (quota * moltiplicatore).salva(importo, LD);
    if (scala == nullptr) return;
    namespace sr = pds::scala_retribuzione;
    if (pds::dec(scala, sr::SR_DIVISORE).zero()) pds::setDec(scala, sr::SR_DIVISORE, divisore);
    pds::setDec(scala, sr::SR_MOLTIPLICATORE, moltiplicatore);
}

}  // namespace kal::filing
