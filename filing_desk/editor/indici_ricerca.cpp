#include "filing_desk/editor/indici_ricerca.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <vector>

#include "filing_desk/core/indicizzazione.hpp"
#include "filing_desk/editor/albero_sezioni.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"

namespace kal::desk::editor {

namespace {

constexpr std::string_view TIPI_RECORD = "ADCPIEM";

// The node's captions from the root, separated as the editor's tree shows its path.
std::string percorsoNodo(const NodoSezione& nodo,
                         const std::map<std::string, const NodoSezione*>& perChiave) {
    std::string percorso = nodo.didascalia;
    for (auto it = perChiave.find(nodo.genitore); it != perChiave.end();
         it = perChiave.find(it->second->genitore))
        percorso = it->second->didascalia + "\\" + percorso;
    return percorso;
}

}  // namespace

bool fnScriviIndiciRicerca(const std::string& cartella) {
    std::error_code e;
    std::filesystem::create_directories(cartella, e);
    if (e) return false;
    for (const char tipo : TIPI_RECORD) {
        const std::vector<NodoSezione> nodi = fnNodiSezioni(tipo, false);
        std::map<std::string, const NodoSezione*> perChiave;
        for (const NodoSezione& n : nodi)
            perChiave.emplace(n.chiave, &n);
        // One block per section, as the section's own index file would hold it.
        std::string contenuto;
        for (const NodoSezione& n : nodi) {
            const auto sezione = creaSezione(fnClasseSezione(n.chiave));
            if (sezione == nullptr) continue;
            CollezioneChiavi indice;
            sbIndicizzaControlli(percorsoNodo(n, perChiave) + "~" + n.chiave, *sezione, indice);
            if (indice.Numero() > 0) contenuto += fnTestoFileIndice(indice);
        }
        std::ofstream file(cartella + "/lavmente_" + tipo + ".srch",
                           std::ios::binary | std::ios::trunc);
        file << contenuto;
        file.close();
        if (!file) return false;
    }
    return true;
}

}  // namespace kal::desk::editor
