#include "platform/labor/retribuzioni_convenzionali_livello.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabcorcv.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::accordi {

namespace tv = pds::tabcorcv;

int fnLetturaBufferLivelloCassaEdileW32(const StrutturaArchTabco* struttura, int32_t codice,
                                        int32_t progressivo, char* buffer) {
    if (struttura == nullptr || buffer == nullptr || struttura->Cartella[0] == '\0' ||
        struttura->Contratto == 0)
        return TABCO_RICHIESTA_ERRATA;
    if (progressivo == 0) {
        const int esito = fnLetturaProgressivoLivelloW32(struttura, &progressivo);
        if (esito != 1) return esito;
    }
    const std::string percorso =
        std::string(struttura->Cartella, strnlen(struttura->Cartella, sizeof struttura->Cartella)) +
        "/tabcorcv";
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return TABCO_ARCHIVIO_ASSENTE;
    if (archivio.lunghezzaRecord() != tv::tracciato.lunghezza) return TABCO_RECORD_TRONCATO;
    std::vector<char> record(tv::tracciato.lunghezza, 0);
    // The level table's kind, whatever kind the request names, as for the level itself.
    pds::setLettera(record.data(), tv::TV_TIPO, '2');
    pds::setIntero(record.data(), tv::TV_CONTRATTO, struttura->Contratto);
    pds::setLettera(record.data(), tv::TV_VARIANTE, struttura->Variante);
    pds::setLettera(record.data(), tv::TV_GENERE, struttura->Genere);
    pds::setIntero(record.data(), tv::TV_PROGRESSIVO, progressivo);
    pds::setIntero(record.data(), tv::TV_CODICE_CONVENZIONALE, codice);
    if (archivio.leggiEsatto(record) != 0) return 0;
    std::memcpy(buffer, record.data(), record.size());
    return 1;
}

}  // namespace kal::labor::accordi
