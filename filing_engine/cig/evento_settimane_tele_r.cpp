#include "filing_engine/cig/evento_settimane_tele_r.hpp"

#include <cstring>

#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/evcig.hpp"

namespace kal::filing {

namespace {

namespace tr = pds::tele_r;
namespace ec = pds::evcig;

constexpr int LUNGHEZZA_CODICE = tr::TR_EVENTO_CODICE.lunghezza;

bool vuoto(const char* codice) {
    for (int i = 0; i < LUNGHEZZA_CODICE; ++i)
        if (codice[i] != ' ' && codice[i] != '\0') return false;
    return true;
}

bool dentro(int32_t giorno, int32_t dal, int32_t al) {
    return giorno >= dal && giorno <= al;
}

}  // namespace

int fnEventoNelleSettimaneTeleR(const char* codice, int anno, const char* teleR,
                                const char* evento) {
    const int32_t inizioEvento = pds::data(evento, ec::EC_PERIODO_INIZIO);
    const int32_t fineEvento = pds::data(evento, ec::EC_PERIODO_FINE);
    for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n) {
        const int settimana = pds::intero(teleR, tr::TR_SETTIMANA_NUMERO, n);
        if (settimana == 0 || *pds::posto(teleR, tr::TR_SETTIMANA_TIPO, n) == 'X') continue;
        for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i) {
            // The group's codes are laid out as the month's event table.
            const char* c = pds::posto(teleR, tr::TR_SETTIMANA_EVENTI, n) + LUNGHEZZA_CODICE * i;
            if (vuoto(c)) break;
            if (std::memcmp(c, codice, LUNGHEZZA_CODICE) != 0) continue;
            char inizio[4], fine[4];
            sbDateSettimana(settimana, anno, inizio, fine);
            const int32_t domenica = core::caricaInt32(inizio);
            const int32_t sabato = core::caricaInt32(fine);
            if ((inizioEvento >= domenica && fineEvento <= sabato) ||
                dentro(domenica, inizioEvento, fineEvento) ||
                dentro(sabato, inizioEvento, fineEvento))
                return 1;
        }
    }
    return 0;
}

}  // namespace kal::filing
