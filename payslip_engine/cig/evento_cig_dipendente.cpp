#include "payslip_engine/cig/evento_cig_dipendente.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigdip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {
constexpr int DIMENSIONE_COPIA = 1024;
}  // namespace

int fnLeggiEventoCigDip(int ditta, int dipendente, const char* evento, char* record) {
    namespace ec = pds::evcig;
    namespace ed = pds::evcigdip;
    if (evento == nullptr) return 0;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/evcigdip", ditta);
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        sbErroreAperturaArchivio(percorso.c_str(), a.errore());
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), DIMENSIONE_COPIA)),
                        0);
    pds::setIntero(r.data(), ed::ED_ANNO, pds::intero(evento, ec::EC_ANNO));
    pds::setIntero(r.data(), ed::ED_MESE, pds::intero(evento, ec::EC_MESE));
    pds::setIntero(r.data(), ed::ED_POSIZIONE, pds::intero(evento, ec::EC_POSIZIONE));
    pds::setIntero(r.data(), ed::ED_EVENTO, pds::intero(evento, ec::EC_EVENTO));
    pds::setIntero(r.data(), ed::ED_DIPENDENTE, dipendente);
    if (a.leggiEsatto(std::span<char>(r.data(), static_cast<std::size_t>(a.lunghezzaRecord()))) !=
        0)
        return 0;
    if (record != nullptr) std::memcpy(record, r.data(), DIMENSIONE_COPIA);
    return 1;
}

int fnRiscriviEventoCigDip(int ditta, const char* record) {
    isam::ArchivioAperto a(fmt::format("/usr/pag/{:04d}/evcigdip", ditta), 'u', 'm');
    if (!a) return 0;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), record, std::min<std::size_t>(r.size(), DIMENSIONE_COPIA));
    const int esito = a.riscrivi(std::span<const char>(r.data(), r.size()));
    if (esito == 0) return 0;
    char testo[80];
    std::snprintf(testo, sizeof testo, "Errore <%d> in aggiornamento archivio: evcigdip", esito);
    sbErroreBusta(99, testo);
    return 1;
}

}  // namespace kal::payslip
