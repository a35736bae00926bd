#include "filing_desk/core/progressivo_unicig.hpp"

#include <memory>
#include <utility>

#include "filing_desk/core/accesso_archivi.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

int32_t fnProssimoProgressivoUnicig(int32_t azienda, const toolbox::AISRecord& mtele,
                                    const std::string& tipoRecord) {
    std::unique_ptr<toolbox::AISArchivio> arc;
    if (!fnApriArchivioAzienda(arc, azienda, "unicig_r", 1, 1, 0)) {
        sbChiudiArchivioAzienda(arc);
        return 0;
    }
    const std::pair<const char*, const char*> chiave[] = {{"TRANNO", "MTANNO"},
                                                          {"TRMESE", "MTMESE"},
                                                          {"TRMATRINPS", "MTMATRINPS"},
                                                          {"TRCFDIP", "MTCFDIP"},
                                                          {"TRNUMELE", "MTNUMELE"}};
    const auto valore = [](const toolbox::AISRecord& r, const char* nome) {
        const toolbox::RecordField* c = r.Campo(nome);
        return c != nullptr ? c->Valore() : std::string();
    };
    toolbox::AISRecord elemento(pds::unicig_r::tracciato);
    elemento.ImpostaNumeroArchivio(arc->NumeroArchivio());
    elemento.Campo("TRTR_PER")->ImpostaValore(tipoRecord);
    for (const auto& [campo, delMese] : chiave)
        elemento.Campo(campo)->ImpostaValore(valore(mtele, delMese));
    elemento.Campo("TRDATRET")->ImpostaIntero(1);
    elemento.Campo("TRPROREC")->ImpostaIntero(0);
    long ultimo = 0;
    for (int s = elemento.Requery(); s == 0; s = elemento.MoveNext()) {
        bool stesso = valore(elemento, "TRTR_PER") == tipoRecord;
        for (const auto& [campo, delMese] : chiave)
            stesso = stesso && valore(elemento, campo) == valore(mtele, delMese);
        if (!stesso) break;
        ultimo = elemento.Campo("TRPROREC")->Intero();
    }
    sbChiudiArchivioAzienda(arc);
    return static_cast<int32_t>(ultimo + 1);
}

}  // namespace kal::desk
