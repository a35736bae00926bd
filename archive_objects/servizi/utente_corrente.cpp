#include "archive_objects/servizi/utente_corrente.hpp"

#include <unistd.h>

namespace kal::archivi {

int32_t UtenteDelProcesso::UtenteCorrente() {
    return static_cast<int32_t>(::getuid());
}

}  // namespace kal::archivi
