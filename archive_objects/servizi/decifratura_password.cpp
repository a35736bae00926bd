#include "archive_objects/servizi/decifratura_password.hpp"

#include "archive_objects/base/errore.hpp"

namespace kal::archivi {

namespace {

[[noreturn]] void rifiuta(const char* servizio) {
    throw ErroreArchivio(ERR_DATI_NON_VALIDI,
                         std::string("La password del ") + servizio +
                             " non e' cifrata in una forma che questo sistema sappia decifrare: "
                             "reinserirla dal programma del servizio");
}

}  // namespace

void DecifraturaNonDisponibile::CriptPwdW32(std::string&, int) {
    rifiuta("servizio web");
}

void DecifraturaNonDisponibile::CriptPwd_ExtW32(std::string&, int, int) {
    rifiuta("servizio di archiviazione documentale");
}

}  // namespace kal::archivi
