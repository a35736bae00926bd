#include "filing_desk/core/archivio_area.hpp"

#include <fmt/format.h>

#include "filing_desk/core/titolo_applicazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"

namespace kal::desk {

namespace {

std::string_view cartellaArea(int32_t area) {
    switch (area) {
        case AREA_PAGHE:
            return "pag";
        case AREA_SUB:
            return "sub";
        case AREA_LAVORO:
            return "lav";
        default:
            return {};
    }
}

}  // namespace

bool fnApriArchivioArea(toolbox::AISArchivio& archivio, int32_t codiceAzienda, int32_t area,
                        std::string_view nome, int modoApertura, int tipoBlocco, int chiave) {
    const std::string percorso =
        codiceAzienda < 1
            ? fmt::format("{}/{}/base/{}", env::radiceDati(), cartellaArea(area), nome)
            : fmt::format("{}/{}/{:04d}/{}", env::radiceDati(), cartellaArea(area), codiceAzienda,
                          nome);
    if (archivio.OpenTable(percorso, modoApertura, tipoBlocco, chiave)) return true;
    base::Messaggio messaggio;
    messaggio.genere = base::GenereMessaggio::Errore;
    messaggio.testo =
        fmt::format("Errore <{}> in apertura archivio: {}", archivio.ErroreIsam(), percorso);
    messaggio.titolo = TitoloApplicazione();
    base::servizioMessaggi().mostra(messaggio);
    return false;
}

}  // namespace kal::desk
