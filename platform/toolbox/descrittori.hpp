#pragma once
// The descriptor sets of the suite ("lavmente", ...): for each its name, its title, the name of
// its help file and its layout 0; the other layouts n of a set are the catalogue's blank layouts
// with number n. The sets come from a replaceable source: the catalogue's own table by default.

#include <string_view>

#include "platform/descriptors/tracciato.hpp"

namespace kal::toolbox {

struct DefinizioneDescrittore {
    std::string_view nome;
    std::string_view titolo;    // upper case, as the windows and the progress titles show it
    std::string_view nomeHelp;  // empty: the set names no help file
    const pds::Tracciato* layout0;
};

class FonteDescrittori {
  public:
    virtual ~FonteDescrittori() = default;
    // The set of that name (letter case ignored); null when there is none.
    virtual const DefinizioneDescrittore* trova(std::string_view nome) const = 0;
};

// The catalogue's descriptor sets.
const FonteDescrittori& fonteDescrittoriCatalogo();

// Installs the process-wide source; null puts the catalogue back. The caller keeps ownership.
void impostaFonteDescrittori(const FonteDescrittori* fonte);
const FonteDescrittori& fonteDescrittori();

}  // namespace kal::toolbox
