#pragma once
// Item lists of the option and combo controls: one text of items "caption;value|", where the
// bound field receives the value.

#include <string>
#include <string_view>
#include <vector>

namespace kal::ui {

struct VoceElenco {
    std::string didascalia;
    std::string valore;
};

// The items in order; an item without ";" has its caption as its value, an empty item is skipped.
std::vector<VoceElenco> fnLeggiVociElenco(std::string_view elenco);

}  // namespace kal::ui
