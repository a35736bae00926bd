// The sample aggregations of company 12's customers in the accounting folder: a general one for
// the domestic sales and one bound to customer 3 for its building works; the customers' document
// links of the folder, empty.

#include <fmt/format.h>

#include <utility>

#include "archive_objects/comunicazioni/aggregazioni.hpp"
#include "platform/descriptors/uniarc01/aggregazioni.hpp"
#include "platform/descriptors/uniarc01/legami.hpp"
#include "tools/archivi_esempio/esempi_archivi.hpp"

namespace kal::archivi::esempio {

std::string scriviAggregazioni(const std::string& radiceDati) {
    for (const auto& [nome, tracciato] :
         {std::pair{"AgrCli", &pds::uniarc01::aggregazioni::tracciato},
          std::pair{"LegCli", &pds::uniarc01::legami::tracciato}}) {
        for (const std::string& percorso :
             {fmt::format("{}/Cont/Idx/{}", radiceDati, nome),
              fmt::format("{}/Cont/{:05d}/{}", radiceDati, AZIENDA_ESEMPIO, nome)}) {
            const std::string errore = costruisciArchivio(percorso, *tracciato);
            if (!errore.empty()) return errore;
        }
    }
    cUniBusAGGREG a;
    a.ImpostaCodiceAzienda(AZIENDA_ESEMPIO);
    a.ImpostaTipoArchivio(1);
    a.ImpostaTipoMovimento(1);
    if (a.OpenArchivio(3, 1, 0) < 0) return "AgrCli non si apre";
    struct Riga {
        int32_t soggetto;
        const char* descrizione;
        int32_t modalita;
    };
    for (const Riga& r : {Riga{0, "VENDITE ITALIA", 1}, Riga{3, "LAVORI EDILI", 2}}) {
        const int32_t codice = a.NewCode();
        a.SetDefault(true);
        a.SetKey0(cUniBusAGGREG::TIPO_RECORD, codice);
        a.ImpostaFldCodiceSoggetto(r.soggetto);
        a.ImpostaFldCodiceSoggettoPerVista(r.soggetto);
        a.ImpostaFldDescrizione(r.descrizione);
        a.ImpostaFldModalitaAggregazione(r.modalita);
        if (a.Save(2) != 0) return fmt::format("aggregazione {} non scritta", r.descrizione);
    }
    a.CloseArchivio();
    if (a.Error()->ErrorCount() != 0) return a.Error()->Voci()[0].membro;
    return {};
}

}  // namespace kal::archivi::esempio
