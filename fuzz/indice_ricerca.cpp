// The section search's files, as the editor reads them: the index file of a record kind filtered
// to the nodes of the loaded tree into the work file, then the work file read into the grid's
// entries. Any bytes give a work file and entries, never a crash; the work file holds only
// headers and lines whose node key the tree has, each ended by CR LF, and filtering it again
// changes nothing; an entry's key is the key the filter kept it by, or begins with it.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "filing_desk/editor/righe_ricerca.hpp"
#include "fuzz/lavoro_b.hpp"

namespace {

namespace ed = kal::desk::editor;

// The tree of the loaded worker: the keys of an odd length, so that both sides are tried.
bool nelAlbero(std::string_view chiave) {
    return chiave.size() % 2 == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto& cartella = kal::fuzz::cartellaLavoro("indice_ricerca");
    const std::string indice = (cartella / "lavmente_D.srch").string();
    const std::string lavoro = (cartella / "lavmente.srch_1").string();
    const std::string ancora = (cartella / "lavmente.srch_2").string();
    kal::fuzz::scriviFile(indice, dati, dimensione);

    if (!ed::fnFiltraIndiceRicerca(indice, lavoro, nelAlbero)) std::abort();
    const std::string testo = kal::fuzz::leggiFile(lavoro);
    if (testo.size() > dimensione + dimensione + 2) std::abort();
    std::size_t inizio = 0;
    std::size_t righe = 0;
    while (inizio < testo.size()) {
        const auto fine = testo.find("\r\n", inizio);
        if (fine == std::string::npos) std::abort();  // every line ends with CR LF
        const std::string_view riga(testo.data() + inizio, fine - inizio);
        inizio = fine + 2;
        ++righe;
        if (riga == "@STRINGS") continue;
        const auto chiave = ed::fnChiaveRigaIndice(riga);
        if (!chiave || !nelAlbero(*chiave)) std::abort();
        if (const auto voce = ed::fnVoceRicerca(riga)) {
            if (voce->occorrenza < 1) std::abort();
            if (voce->percorso.find('~') != std::string::npos) std::abort();
            if (voce->chiave.find('|') != std::string::npos) std::abort();
            if (voce->chiave.compare(0, chiave->size(), *chiave) != 0) std::abort();
        }
    }

    if (!ed::fnFiltraIndiceRicerca(lavoro, ancora, nelAlbero)) std::abort();
    if (kal::fuzz::leggiFile(ancora) != testo) std::abort();

    const auto voci = ed::fnLeggiFileRicerca(lavoro);
    if (!voci || voci->size() > righe) std::abort();
    return 0;
}
