#include "payslip_engine/rapporti_lavoratore.hpp"

#include <cstddef>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace di = pds::dip;

void fnScorriRapportiLavoratore(isam::ArchivioAperto& dip, int anno, std::string_view persona,
                                const std::function<void(const char* record)>& visita) {
    std::vector<char> r(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), di::DIP_TIPO, 'A');
    pds::setIntero(r.data(), di::DIP_ANNO, anno);
    pds::setTesto(r.data(), di::DIP_CODICE_LAVORATORE, persona);
    for (int rc = dip.leggiDaChiave(r); rc == 0; rc = dip.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), di::DIP_TIPO) != 'A' ||
            pds::intero(r.data(), di::DIP_ANNO) != anno ||
            pds::testo(r.data(), di::DIP_CODICE_LAVORATORE) != persona)
            break;
        visita(r.data());
    }
}

}  // namespace kal::payslip
