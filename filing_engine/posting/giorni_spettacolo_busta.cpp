#include "filing_engine/posting/giorni_spettacolo_busta.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/presenze_azienda.hpp"

namespace kal::filing {

core::Dec fnGiorniMeseSpettacoloBusta(int azienda, const char* busta, const char* nuovoConguaglio) {
    namespace bu = pds::buste;
    if (labor::svc5::CheckModPresenze_Azi(azienda, 1) != 0)
        return core::Dec::daIntero(pds::intero(nuovoConguaglio, pds::abuste::AB_GIORNI_MESE));
    if (pds::lettera(busta, bu::BU_GENERE) == 'A') return core::Dec{};
    return pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE).arrotondato(0);
}

}  // namespace kal::filing
