#include "tools/dati_esempio/imposte_2024.hpp"

#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/tdetass.hpp"
#include "platform/descriptors/record.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

int scriviImposte2024() {
    namespace td = pds::tdetass;
    // The substitute tax on productivity pay for 2024: 5 % (budget law 2024, L. 213/2023, art. 1
    // c. 18, which keeps for 2024 the rate the 2023 budget law lowered from 10 %).
    pds::Record aliquota(td::tracciato);
    aliquota.setIntero(td::TD_ANNO, 2024);
    aliquota.setDec(td::TD_ALIQUOTA, core::Dec::daTesto("5").value_or(core::Dec{}));
    return generatore::scriviArchivio("/usr/base/tdetass", td::tracciato, {aliquota});
}

}  // namespace kal::strumenti
