// The entry point of the building-sector reduction arrears print, apart from the other prints:
// it needs the arrears computation of the construction relief.

#include <cstring>
#include <string>

#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/reliefs/stampa_riduzione_edilizia.hpp"
#include "platform/core/codifiche.hpp"

extern "C" void sbStampaArretratiRiduzioneEdiliziaL207W32(char* stampa) {
    using namespace kal::filing;
    const std::string lista(stampa + STP_LISTA_DITTE,
                            strnlen(stampa + STP_LISTA_DITTE, LUNGHEZZA_LISTA_STAMPA));
    fnStampaArretratiRiduzioneEdiliziaL207(
        stampa, stampa + STP_OPZIONI, kal::core::caricaInt32(stampa + STP_NUMERO_DITTE),
        lista.c_str(), static_cast<uint32_t>(kal::core::caricaInt32(stampa + STP_FINESTRA)));
}
