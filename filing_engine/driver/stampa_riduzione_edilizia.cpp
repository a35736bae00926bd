// The entry point of the building-sector reduction arrears print, apart from the other prints:
// it needs the arrears computation of the construction relief.

#include <cstring>
#include <string>

#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/reliefs/stampa_riduzione_edilizia.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"

extern "C" void sbStampaArretratiRiduzioneEdiliziaL207W32(char* stampa) {
    using namespace kal::filing;
    namespace sp = kal::pds::stampa_parametri;
    const char* elenco = kal::pds::posto(stampa, sp::SP_LISTA_DITTE);
    const std::string lista(elenco, strnlen(elenco, sp::SP_LISTA_DITTE.lunghezza));
    fnStampaArretratiRiduzioneEdiliziaL207(
        stampa, kal::pds::posto(stampa, sp::SP_OPZIONI),
        kal::pds::intero(stampa, sp::SP_NUMERO_DITTE), lista.c_str(),
        static_cast<uint32_t>(kal::pds::intero(stampa, sp::SP_FINESTRA)));
}
