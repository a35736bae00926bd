#include "payslip_engine/cig/ultimo_evento_cig.hpp"

#include <algorithm>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

int fnUltimoNumeroEventoCig(int anno, int mese, int dipendente) {
    namespace ec = pds::evcig;
    isam::ArchivioAperto eventi("evcig", 'r', 'm');
    if (!eventi) return 0;
    std::vector<char> evento(
        static_cast<std::size_t>(std::max(eventi.lunghezzaRecord(), ec::EC_EVENTO.fine())), '\0');
    // The events are kept in the order year, month, employee, number: the employee's events of
    // the month follow one another from number 0.
    pds::setIntero(evento.data(), ec::EC_ANNO, anno);
    pds::setIntero(evento.data(), ec::EC_MESE, mese);
    pds::setIntero(evento.data(), ec::EC_CHIAVE_DIPENDENTE, dipendente);
    pds::setIntero(evento.data(), ec::EC_EVENTO, 0);
    int ultimo = 0;
    for (int esito = eventi.leggiDaChiave(evento); esito == 0;
         esito = eventi.leggiSuccessivo(evento)) {
        const char* e = evento.data();
        if (pds::intero(e, ec::EC_ANNO) != anno || pds::intero(e, ec::EC_MESE) != mese ||
            pds::intero(e, ec::EC_CHIAVE_DIPENDENTE) != dipendente)
            break;
        ultimo = std::max(ultimo, pds::intero(e, ec::EC_EVENTO));
    }
    return ultimo;
}

}  // namespace kal::payslip
