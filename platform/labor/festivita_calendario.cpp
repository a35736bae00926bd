#include "platform/labor/festivita_calendario.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/ditte.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::labor::svc5 {

namespace {

namespace ca = pds::calenda;
namespace dt = pds::ditte;

// Adds `delta` to occurrence `mese` (0-based) of a monthly counter of the calendar.
void aggiungi(char* calendario, const pds::Campo& contatore, int mese, int delta) {
    pds::setIntero(calendario, contatore, pds::intero(calendario, contatore, mese) + delta, mese);
}

}  // namespace

void sbSettaFestivitaSantoPatronoW32(char* calendario, const char* azienda, int mese,
                                     const char* /*dipendente*/, int /*codiceDipendente*/,
                                     int /*anno*/) {
    if (calendario == nullptr || azienda == nullptr || mese < 1 || mese > 12) return;
    if (pds::intero(azienda, dt::DT_SANTO_PATRONO_MESE) != mese) return;
    const int giorno = pds::intero(azienda, dt::DT_SANTO_PATRONO_GIORNO);
    const int anno = pds::intero(calendario, ca::CA_ANNO);
    if (!core::dataValida(anno, mese, giorno)) return;
    const int cella = core::giornoSettimana(core::numeroGiorno(anno, mese, 1)) - 2 + giorno;
    char* classe = pds::posto(calendario, ca::CA_GRIGLIA, mese - 1) + cella;
    const int m = mese - 1;
    switch (*classe) {
        case 'D':
            *classe = 'E';
            return;
        case 'L':
            aggiungi(calendario, ca::CA_LAVORATIVI, m, -1);
            break;
        case 'C':
            aggiungi(calendario, ca::CA_4_NOVEMBRE, m, -1);
            break;
        case 'S':
            break;
        default:
            return;
    }
    *classe = 'F';
    aggiungi(calendario, ca::CA_FESTIVI, m, 1);
}

}  // namespace kal::labor::svc5
