#include "filing_desk/core/valore_duplicato.hpp"

#include <cstddef>
#include <string_view>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

struct GenereRiga {
    std::string_view primoCampo;
    std::size_t chiavePadre;
    std::string_view progressivo;
};

constexpr GenereRiga GENERI[] = {{"TDATR", 16, "TDAPROREC"},
                                 {"TRVTR_PER", 36, "TRVPROREC"},
                                 {"TSTR_PER", 36, "TSPROREC"},
                                 {"TCCTR", 18, "TCCPROREC"}};

bool aggiungiCome(toolbox::AISRecord& copia, const toolbox::RecordField& campo) {
    return copia.AggiungiCampo(campo.Nome(), campo.Tipo(), campo.Offset(), campo.Lunghezza(),
                               campo.Cifre(), campo.Decimali());
}

}  // namespace

bool fnEsisteValoreDuplicato(toolbox::AISRecord& record, const std::string& nomeCampo) {
    const toolbox::RecordField* campo = record.Campo(nomeCampo);
    if (campo == nullptr || record.NumeroArchivio() < 0) return false;
    // The kind of row: the layout's field at the start of the record with the kind's name.
    const GenereRiga* genere = nullptr;
    for (const GenereRiga& g : GENERI)
        if (const toolbox::RecordField* f = record.Campo(g.primoCampo);
            f != nullptr && f->Offset() == 0)
            genere = &g;
    if (genere == nullptr) return false;
    const toolbox::RecordField* progressivo = record.Campo(genere->progressivo);
    if (progressivo == nullptr) return false;

    // The copy: the same bytes and the two fields the walk reads, on the same archive.
    toolbox::AISRecord copia(record.Lunghezza());
    if (!aggiungiCome(copia, *progressivo) ||
        (campo != progressivo && !aggiungiCome(copia, *campo)))
        return false;
    copia.ImpostaBuffer(record.Buffer());
    copia.ImpostaNumeroArchivio(record.NumeroArchivio());
    copia.Campo(genere->progressivo)->ImpostaIntero(0);
    const std::string padre = record.Buffer().substr(0, genere->chiavePadre);
    const std::string valore = campo->Valore();
    for (int stato = copia.Requery(); stato == 0; stato = copia.MoveNext()) {
        if (copia.Buffer().compare(0, padre.size(), padre) != 0) return false;
        if (copia.Campo(nomeCampo)->Valore() == valore) return true;
    }
    return false;
}

}  // namespace kal::desk
