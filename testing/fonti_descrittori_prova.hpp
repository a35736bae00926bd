#pragma once
// Descriptor sets a test puts in place of the catalogue's: none at all (every set fails to open),
// or the catalogue's with "lavmente" naming the help file "lavmente.chm".

#include <string_view>

#include "platform/toolbox/descrittori.hpp"

namespace kal::testing {

struct FonteSenzaDescrittori : toolbox::FonteDescrittori {
    const toolbox::DefinizioneDescrittore* trova(std::string_view) const override {
        return nullptr;
    }
};

struct FonteConGuida : toolbox::FonteDescrittori {
    const toolbox::DefinizioneDescrittore* trova(std::string_view nome) const override {
        const toolbox::DefinizioneDescrittore* d = toolbox::fonteDescrittoriCatalogo().trova(nome);
        if (d == nullptr || nome != "lavmente") return d;
        definizione = *d;
        definizione.nomeHelp = "lavmente.chm";
        return &definizione;
    }
    mutable toolbox::DefinizioneDescrittore definizione{};
};

}  // namespace kal::testing
