#pragma once
// The deciphering of the outside services' stored passwords. No cipher of the services' library
// is known to this system and nothing here enciphers: a stored password is therefore never one
// this system can read back, and deciphering it is refused with a message that asks for it to be
// entered again through the service's own program. The stored form is never shown or logged.

#include <string>

#include "archive_objects/tabelle_generali/configurazione_servizi.hpp"

namespace kal::archivi {

class DecifraturaNonDisponibile : public DecifraturaPassword {
  public:
    // Both raise ErroreArchivio and leave the buffer as it was.
    void CriptPwdW32(std::string& buffer, int modo) override;
    void CriptPwd_ExtW32(std::string& buffer, int modo, int lunghezza) override;
};

}  // namespace kal::archivi
