/*
 * Builds the company register from scratch: the folder first, then the indexed file with the keys
 * of its layout, then the records one by one. Any step that fails ends the work with its error
 * code.
 */
#include "registro_ditte.hpp"

#include <filesystem>

#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::ui::prova {

int creaRegistroDitte(const std::vector<std::pair<int, std::string>>& ditte) {
    namespace ld = pds::lavditte;
    const std::string percorso = env::percorsoReale("/usr/lav/base/lavditte");
    std::filesystem::create_directories(std::filesystem::path(percorso).parent_path());
    const auto chiavi = pds::descrizioniChiavi(ld::tracciato);
    if (int rc = isam::ais_build(percorso.c_str(), ld::tracciato.lunghezza, 0, chiavi.data(),
                                 static_cast<int>(chiavi.size()), 0);
        rc != 0)
        return rc;
    // The build took the real path; opening takes the logical one.
    isam::ArchivioAperto archivio("/usr/lav/base/lavditte", 'u', 'm');
    if (!archivio) return archivio.errore();
    for (const auto& [codice, nome] : ditte) {
        pds::Record r(ld::tracciato);
        r.setTesto(ld::LD_TIPO, "A");
        r.setIntero(ld::LD_DITTA, codice);
        r.setTesto(ld::LD_RAGIONE_SOCIALE, nome);
        // Records added before a refused one stay in the file.
        if (int rc = archivio.aggiungi(r.immagine()); rc != 0) return rc;
    }
    return 0;
}

}  // namespace kal::ui::prova
