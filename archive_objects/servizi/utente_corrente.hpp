#pragma once
// The user signed in: on this system the user the program runs as, by his number.

#include "archive_objects/base/oggetti_esterni.hpp"

namespace kal::archivi {

class UtenteDelProcesso : public ShellUtilita {
  public:
    int32_t UtenteCorrente() override;
};

}  // namespace kal::archivi
