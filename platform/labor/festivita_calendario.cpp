#include "platform/labor/festivita_calendario.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/ditte.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::labor::svc5 {

namespace {

namespace ca = pds::calenda;
namespace dt = pds::ditte;

void aggiungi(char* contatore, int delta) {
    core::salvaInt16(contatore, static_cast<int16_t>(core::caricaInt16(contatore) + delta));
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
    char* classe = calendario + ca::CA_GRIGLIA.offsetDi(mese - 1) + cella;
    const int m = mese - 1;
    switch (*classe) {
        case 'D':
            *classe = 'E';
            return;
        case 'L':
            aggiungi(calendario + ca::CA_LAVORATIVI.offsetDi(m), -1);
            break;
        case 'C':
            aggiungi(calendario + ca::CA_4_NOVEMBRE.offsetDi(m), -1);
            break;
        case 'S':
            break;
        default:
            return;
    }
    *classe = 'F';
    aggiungi(calendario + ca::CA_FESTIVI.offsetDi(m), 1);
}

}  // namespace kal::labor::svc5
