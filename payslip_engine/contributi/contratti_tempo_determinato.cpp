#include "payslip_engine/contributi/contratti_tempo_determinato.hpp"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace td = pds::diptpdet;

constexpr int INDICE_CONTRATTI = 1;  // employee, year and start date

}  // namespace

int fnScorriDiptpdet(int ditta, int anno, int dipendente, VisitatoreDiptpdet visitatore,
                     void* dati) {
    const std::string percorso = fmt::format("/usr/pag/{:04d}/diptpdet", ditta);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio || archivio.selezionaChiave(INDICE_CONTRATTI) != 0) {
        sbErroreBusta(
            99, fmt::format("Errore <{}> in apertura archivio: {}", archivio.errore(), percorso)
                    .c_str());
        return -1;
    }
    std::vector<char> record(static_cast<std::size_t>(td::tracciato.lunghezza), 0);
    pds::setIntero(record.data(), td::TD_DIPENDENTE, dipendente);
    pds::setIntero(record.data(), td::TD_ANNO, anno);
    int contati = 0;
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        if (pds::intero(record.data(), td::TD_DIPENDENTE) != dipendente ||
            pds::intero(record.data(), td::TD_ANNO) != anno)
            break;
        if (pds::data(record.data(), td::TD_DATA_INIZIO) == 0 ||
            pds::data(record.data(), td::TD_DATA_FINE) == 0)
            continue;
        const int risposta = visitatore != nullptr ? visitatore(record.data(), dati) : 1;
        if (risposta == 2) break;
        if (risposta != 3) ++contati;
    }
    return contati;
}

}  // namespace kal::payslip
