#include "testing/eventi_prova.hpp"

#include <gtest/gtest.h>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::testing {

namespace ev = pds::eventi;

std::string evento(int codice, const char* classe, char genere, int causale, char pagato) {
    std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    pds::setLettera(e, ev::EV_TIPO, 'A');
    pds::setIntero(e, ev::EV_CODICE, codice);
    pds::setTesto(e, ev::EV_MARCA, classe);
    pds::setLettera(e, ev::EV_GENERE, genere);
    pds::setIntero(e, ev::EV_CAUSALE, causale);
    pds::setLettera(e, ev::EV_PAGATO_AZIENDA, pagato);
    return e;
}

void aggiungiEvento(int codice, const char* classe, char genere, int causale) {
    EXPECT_EQ(aggiungiRecord("/usr/pag/base/eventi", evento(codice, classe, genere, causale)), 0)
        << "event " << codice;
}

}  // namespace kal::testing
