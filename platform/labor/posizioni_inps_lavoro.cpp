#include "platform/labor/posizioni_inps_lavoro.hpp"

#include <span>
#include <string>

#include "platform/descriptors/lav/lavinps.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::stores {

namespace in = pds::inps;

int fnLAVCercaLastPosW32(const char* record, const char* archivio, int modo) {
    (void)modo;
    if (record == nullptr || archivio == nullptr) return 0;
    const pds::Record richiesta(pds::lavinps::tracciato,
                                std::string_view(record, pds::lavinps::tracciato.lunghezza));
    const long ditta = richiesta.intero(in::IN_DITTA);
    isam::ArchivioAperto posizioni(archivio, 'r', 'm');
    if (!posizioni) return 0;
    pds::Record r(pds::lavinps::tracciato);
    r.setTesto(in::IN_TIPO, "A");
    r.setIntero(in::IN_DITTA, ditta);
    r.setIntero(in::IN_NUMERO, 0);
    std::span<char> spazio(r.dati(), static_cast<std::size_t>(r.lunghezza()));
    long ultimo = 0;
    int esito = posizioni.leggiDaChiave(spazio);
    while (esito == 0 && r.testo(in::IN_TIPO) == "A" && r.intero(in::IN_DITTA) == ditta) {
        ultimo = r.intero(in::IN_NUMERO);
        esito = posizioni.leggiSuccessivo(spazio);
    }
    if (esito != 0 && esito != isam::ENOREC && esito != isam::ENOCURR) return 0;
    return static_cast<int>(ultimo + 1);
}

}  // namespace kal::labor::stores
