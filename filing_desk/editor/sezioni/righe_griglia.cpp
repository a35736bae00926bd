#include "filing_desk/editor/sezioni/righe_griglia.hpp"

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk::editor {

std::string fnCampoRiga(const std::string& radice, int riga) {
    return radice + std::to_string(riga);
}

bool fnCompattaRigheGriglia(toolbox::AISRecord& record, const std::vector<std::string>& radici,
                            int righe, int riga) {
    if (radici.empty() || riga < 1 || riga > righe) return false;
    const toolbox::RecordField* primo = record.Campo(fnCampoRiga(radici.front(), riga));
    if (primo == nullptr || !primo->Vuoto()) return false;
    for (const std::string& radice : radici) {
        for (int i = riga; i < righe; ++i) {
            toolbox::RecordField* qui = record.Campo(fnCampoRiga(radice, i));
            const toolbox::RecordField* sotto = record.Campo(fnCampoRiga(radice, i + 1));
            if (qui != nullptr && sotto != nullptr) qui->ImpostaValore(sotto->Valore());
        }
        if (toolbox::RecordField* ultimo = record.Campo(fnCampoRiga(radice, righe)))
            ultimo->Svuota();
    }
    return true;
}

}  // namespace kal::desk::editor
