#include "payslip_engine/contributi/tabella_posizioni_agricole.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {
namespace pa = pds::posagr;
constexpr const char* ARCHIVIO_POSAGR = "/usr/pag/base/posagr";
}  // namespace

int fnLeggiPosizioneAgricola(int ditta, int posizione, char* record) {
    isam::ArchivioAperto tabella(ARCHIVIO_POSAGR, 'r', 'm');
    if (!tabella) {
        sbErroreAperturaArchivio(ARCHIVIO_POSAGR, tabella.errore());
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(tabella.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), pa::PA_TIPO, 'A');
    pds::setIntero(r.data(), pa::PA_DITTA, ditta);
    pds::setIntero(r.data(), pa::PA_POSIZIONE, posizione);
    const int rc = tabella.leggiEsatto(r);
    if (rc != 0) {
        if (rc == isam::ENOREC)
            std::snprintf(BufferMessaggio(), DIMENSIONE_BUFFER_MESSAGGIO,
                          "Attenzione!! Pos.agricola <%d> <%d> non piu' presente in archivio",
                          ditta, posizione);
        else
            std::snprintf(BufferMessaggio(), DIMENSIONE_BUFFER_MESSAGGIO,
                          " Errore %d in lettura archivio : %s", rc, ARCHIVIO_POSAGR);
        return 0;
    }
    std::memcpy(record, r.data(), r.size());
    return 1;
}

}  // namespace kal::payslip
