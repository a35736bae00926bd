#include "collab_payslip/imposta/rapporti_precedenti_sub.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

namespace dp = pds::dipprec;
namespace sd = pds::sub_dip;

void sbPerRapportiPrecedentiSub(int ditta, const char* anagrafica,
                                const std::function<void(const char*)>& visita) {
    const std::string percorso = fmt::format("/usr/sub/{:04d}/dipprec", ditta);
    isam::ArchivioAperto precedenti(percorso, 'r', 'm');
    if (!precedenti) {
        sbErroreSub(
            fmt::format("Errore <{}> in apertura archivio: {}", precedenti.errore(), percorso));
        return;
    }
    const int anno = pds::intero(anagrafica, sd::SD_ANNO);
    const int collaboratore = pds::intero(anagrafica, sd::SD_CODICE);
    std::vector<char> r(static_cast<std::size_t>(precedenti.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), dp::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dp::DPR_ANNO, anno);
    pds::setIntero(r.data(), dp::DPR_DIPENDENTE, collaboratore);
    for (int rc = precedenti.leggiDaChiave(r); rc == 0; rc = precedenti.leggiSuccessivo(r)) {
        const char* x = r.data();
        if (pds::lettera(x, dp::DPR_TIPO) != 'N' || pds::intero(x, dp::DPR_ANNO) != anno ||
            pds::intero(x, dp::DPR_DIPENDENTE) != collaboratore)
            break;
        visita(x);
    }
}

}  // namespace kal::collab
