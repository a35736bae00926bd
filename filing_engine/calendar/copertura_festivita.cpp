/*
 * Turns the week's coverage into '2' when the attendance sheet shows a holiday with no ordinary
 * hours up to it, and otherwise hands back the coverage it was given. The week is cut to the
 * payslip's month and walked day by day, with one exact keyed read per day. Hours and the holiday
 * mark build up together, and the scan stops once a holiday is settled, so hours of later days do
 * not count.
 */
#include "filing_engine/calendar/copertura_festivita.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace pr = pds::pres;
using core::Dec;

constexpr int SLOT_PRESENZA = 5;

// The buffer is zeroed first because one record serves the whole scan and would otherwise keep
// fields of the day read before. False means no record was read for that day.
bool leggiPresenza(isam::ArchivioAperto& presenze, std::vector<char>& r, int dipendente,
                   int32_t giorno) {
    std::fill(r.begin(), r.end(), 0);
    const core::DataCivile d = core::dataDaNumero(giorno);
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r.data(), pr::PR_ANNO, d.anno);
    pds::setIntero(r.data(), pr::PR_MESE, d.mese);
    pds::setIntero(r.data(), pr::PR_GIORNO, d.giorno);
    pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
    return presenze.leggiEsatto(r) == 0;
}

int eventoSlot(const std::vector<char>& r, int k) {
    return pds::intero(r.data(), pr::PR_EVENTO, k);
}

// A holiday slot: marked "FES" and naming an event of the event archive.
bool slotFestivo(const std::vector<char>& r, int k, std::vector<char>& evento) {
    return pds::testo(r, pr::PR_MARCA_EVENTO, k) == "FES" &&
           fnLeggiEvento(eventoSlot(r, k), NESSUN_ARCHIVIO_EVENTI, evento.data()) == 1;
}

// `No` is final, as `Si` is reached only from `NonDecisa`; `Si` can still fall to `No` through a
// later slot of the same day.
enum class Festa { NonDecisa, Si, No };

}  // namespace

char fnCoperturaSettimanaFestivita(const char* busta, int settimana, char copertura, int modo) {
    const int32_t inizio = pds::data(busta, pds::buste::BU_PERIODO_INIZIO);
    if (inizio <= 0) return copertura;
    isam::ArchivioAperto presenze("pres", 'r', 'm');
    if (!presenze) return copertura;

    const core::DataCivile mese = core::dataDaNumero(inizio);
    char date[8];
    sbDateSettimana(settimana, mese.anno, date, date + 4);
    const int32_t primo = core::numeroGiorno(mese.anno, mese.mese, 1);
    // For an April payslip, a week from 29 March to 4 April is read from 1 to 4 April.
    const int32_t dal = std::max(core::caricaInt32(date), primo);
    const int32_t al = std::min(core::caricaInt32(date + 4),
                                primo + core::giorniNelMese(mese.anno, mese.mese) - 1);

    const int dipendente = pds::intero(busta, pds::buste::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(presenze.lunghezzaRecord()), 0);
    std::vector<char> evento(LUNGHEZZA_EVENTO, 0);
    Dec ore;
    bool festivo = false;
    Festa festa = Festa::NonDecisa;
    for (int32_t g = dal; g <= al && !festivo; ++g) {
        if (!leggiPresenza(presenze, r, dipendente, g)) continue;
        // Added before the slots are examined, so ordinary hours on the holiday itself also rule
        // out '2'.
        ore += pds::dec(r.data(), pr::PR_ORE);
        for (int k = 0; k < SLOT_PRESENZA && !festivo; ++k) {
            if (!slotFestivo(r, k, evento)) continue;
            if (modo == 0) {
                festivo = true;
            } else {
                const bool seguito = k + 1 < SLOT_PRESENZA && eventoSlot(r, k + 1) != 0;
                if (!seguito)
                    festa = Festa::No;
                else if (festa == Festa::NonDecisa)
                    festa = Festa::Si;
            }
        }
        // Tested after the slot loop, because a second holiday slot of the day may still cancel
        // the first.
        if (festa == Festa::Si) festivo = true;
    }
    return festivo && ore.zero() ? '2' : copertura;
}

}  // namespace kal::filing
