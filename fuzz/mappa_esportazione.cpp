// Export map files ("lav/base/uniemens.xml" and the other maps of the data root) as the export
// engine loads them: any bytes are loaded or refused with a reason, never a crash; a map accepted
// is a tree (each section under its parent, found by its name), and loading the same file again
// (taken from the process's kept map) or the same text from memory gives the same map.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/lavoro_b.hpp"
#include "platform/xml/mappa_esportazione.hpp"

namespace {

using kal::xml::MappaEsportazione;
using kal::xml::SezioneEsportazione;

// The map's sections in depth-first order as one text: names, elements, fields and settings.
void descrivi(const SezioneEsportazione& s, std::string& testo) {
    testo += s.Nome() + "|" + s.NomeElemento() + "|" + s.NomeCampo() + "|" +
             std::to_string(s.NumeroRecord()) + "|" + std::to_string(s.NumeroOccorrenze()) + "|" +
             std::to_string(s.Decimali()) + "|" + std::string(1, s.LetteraIndice()) + "|" +
             (s.Attributo() ? "a" : "e") + (s.Contenitore() ? "c" : "f") + "(";
    for (std::size_t i = 0; i < s.Figli().size(); ++i) {
        const SezioneEsportazione* f = s.Figli()[i];
        if (f->Padre() != &s || f->Posizione() != static_cast<int>(i)) std::abort();
        descrivi(*f, testo);
    }
    testo += ")";
}

std::string verifica(const MappaEsportazione& m) {
    if (!m.Caricata() || m.Radice() == nullptr || m.Radice()->Padre() != nullptr) std::abort();
    std::string testo;
    descrivi(*m.Radice(), testo);
    if (m.Sezione(m.Radice()->Nome()) == nullptr) std::abort();
    return testo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto percorso = (kal::fuzz::cartellaLavoro("mappa_esportazione") / "mappa.xml").string();
    kal::fuzz::scriviFile(percorso, dati, dimensione);
    std::string errore;
    std::string prima;
    {
        MappaEsportazione mappa;
        if (!mappa.Carica(percorso, errore)) {
            if (errore.empty() || mappa.Caricata()) std::abort();
            return 0;
        }
        prima = verifica(mappa);
    }
    // Given back and taken again, or copied from the process's map: the same map.
    MappaEsportazione ancora;
    if (!ancora.Carica(percorso, errore) || verifica(ancora) != prima) std::abort();
    MappaEsportazione daTesto;
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    if (!daTesto.CaricaDaTesto(testo, errore) || verifica(daTesto) != prima) std::abort();
    return 0;
}
