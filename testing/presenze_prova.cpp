#include "testing/presenze_prova.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "testing/date_prova.hpp"

namespace kal::testing {

namespace pr = pds::pres;

std::string giornoPresenze(int anno, int mese, int giorno, int dipendente, const char* nome) {
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, anno);
    pds::setIntero(r, pr::PR_MESE, mese);
    pds::setIntero(r, pr::PR_GIORNO, giorno);
    pds::setIntero(r, pr::PR_DIPENDENTE, dipendente);
    pds::setTesto(r, pr::PR_GIORNO_SETTIMANA,
                  nome != nullptr ? nome : nomeGiorno(anno, mese, giorno));
    return r;
}

}  // namespace kal::testing
