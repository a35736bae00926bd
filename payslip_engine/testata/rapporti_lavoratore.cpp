#include "payslip_engine/testata/rapporti_lavoratore.hpp"

#include <cstddef>
#include <cstdio>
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

std::vector<int> fnRapportiPrecedentiLavoratore(int azienda, const char* anagrafica) {
    std::vector<int> rapporti;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", azienda);
    isam::ArchivioAperto dip(percorso, 'r', 'm');
    if (!dip || dip.selezionaChiave(di::CHIAVE_LAVORATORE) != 0) return rapporti;
    const int numero = pds::intero(anagrafica, di::DIP_NUMERO);
    const int assunzione = pds::data(anagrafica, di::DIP_DATA_ASSUNZIONE);
    fnScorriRapportiLavoratore(dip, pds::intero(anagrafica, di::DIP_ANNO),
                               pds::testo(anagrafica, di::DIP_CODICE_LAVORATORE),
                               [&](const char* r) {
                                   if (pds::intero(r, di::DIP_NUMERO) != numero &&
                                       pds::lettera(r, di::DIP_CLASSE_LAVORATORE) == '3' &&
                                       pds::data(r, di::DIP_DATA_ASSUNZIONE) <= assunzione)
                                       rapporti.push_back(pds::intero(r, di::DIP_NUMERO));
                               });
    return rapporti;
}

}  // namespace kal::payslip
