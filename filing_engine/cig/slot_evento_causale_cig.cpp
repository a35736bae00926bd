/*
 * Finds which of the four pay-item slots in a payslip's R data holds a given code and, on request,
 * fetches the CIG event tied to that slot. A table pairs each slot's code field with its
 * event-number field, and the event key is then built from both records: period and position from
 * the payslip, number from the R data.
 */
#include "filing_engine/cig/slot_evento_causale_cig.hpp"

#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ec = pds::evcig;

// R data: the pay item and the event number of each slot, in slot order: the three fund slots,
// then the solidarity one.
struct Slot {
    const pds::Campo& causale;
    const pds::Campo& evento;
    int ripetizione;
};
namespace rb = pds::rbuste;
// The order fixes the returned number: a code found in the second fund slot gives 2, one found
// only in the solidarity slot gives 4.
const Slot SLOT_EVENTO[] = {{rb::RB_CAUSALE_FONDO, rb::RB_EVENTO_FONDO, 0},
                            {rb::RB_CAUSALE_FONDO, rb::RB_EVENTO_FONDO, 1},
                            {rb::RB_CAUSALE_FONDO, rb::RB_EVENTO_FONDO, 2},
                            {rb::RB_CAUSALE_SOLFIG, rb::RB_EVENTO_SOLFIG, 0}};

}  // namespace

int fnSlotEventoCausaleCig(int causale, const char* busta, const char* datiR, char* evento) {
    if (busta == nullptr || datiR == nullptr) return -1;
    isam::ArchivioAperto archivio("evcig", 'r', 'm');
    if (!archivio) return -1;
    for (int i = 0; i < static_cast<int>(std::size(SLOT_EVENTO)); ++i) {
        const Slot& s = SLOT_EVENTO[i];
        // The first match wins, so a code present in slots 2 and 4 is always resolved to slot 2.
        if (pds::intero(datiR, s.causale, s.ripetizione) != causale) continue;
        if (evento != nullptr) {
            std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
            pds::setIntero(r.data(), ec::EC_ANNO, pds::intero(busta, bu::BU_ANNO));
            pds::setIntero(r.data(), ec::EC_MESE, pds::intero(busta, bu::BU_MESE));
            pds::setIntero(r.data(), ec::EC_POSIZIONE, pds::intero(busta, bu::BU_POSIZIONE_INPS));
            pds::setIntero(r.data(), ec::EC_EVENTO, pds::intero(datiR, s.evento, s.ripetizione));
            // A missing event ends the search with -1 even if a later slot holds the same code,
            // and evento is left untouched.
            if (archivio.leggiEsatto(r) != 0) return -1;
            std::memcpy(evento, r.data(), r.size());
        }
        return i + 1;
    }
    return -1;
}

}  // namespace kal::filing
