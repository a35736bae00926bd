#pragma once
// The colour rules of the owner-drawn button of the agent's window: colours are 0x00BBGGRR
// (red in the low byte), shading clamps each component to 0..255, and the relative shade changes
// blue in proportion to itself.

#include <array>
#include <cstdint>
#include <string_view>

namespace kal::update {

using Colore = std::uint32_t;

constexpr Colore RGB(int r, int g, int b) {
    return static_cast<Colore>(r) | (static_cast<Colore>(g) << 8) | (static_cast<Colore>(b) << 16);
}
constexpr int Rosso(Colore c) {
    return static_cast<int>(c & 255u);
}
constexpr int Verde(Colore c) {
    return static_cast<int>((c >> 8) & 255u);
}
constexpr int Blu(Colore c) {
    return static_cast<int>((c >> 16) & 255u);
}

Colore shade(Colore c, int d);
Colore rshade(Colore c, int d);

// The six drawing colours: face, light, highlight, shadow, dark shadow, text.
struct ColoriPulsante {
    Colore F, L, Hi, S, D, T;
};
// Scheme 2 from the back and fore colours, 3 the fixed grey set, any other the system's button
// colours (here the classic light-grey set).
ColoriPulsante ColoriSchema(int schema, Colore sfondo, Colore testo);

// The access key of a caption (lower case), or 0: the character after the first single "&"
// that is not the last character ("&&" is a literal ampersand).
char TastoAccesso(std::string_view caption);

}  // namespace kal::update
