#pragma once
// Texts of the calculation log: descriptions formatted at run time, the engine's field labels and
// amounts written the Italian way ("1.234,56").

#include <string>

#include "platform/core/decimale.hpp"

namespace kal::calclog {

// Size of the buffer that the log hands to the engine's field-label callback.
constexpr int LUNGHEZZA_DESCRIZIONE_LOG = 256;

// A formatted text allocated by the log into *testo; the number of characters, or -1 (and
// *testo null) when the format cannot be applied. Release it with afree.
int asprintf(char** testo, const char* formato, ...) __attribute__((format(printf, 2, 3)));
// Releases a text of asprintf and sets *testo to null; null is ignored.
void afree(char** testo);
// Copies a field label into the description buffer the log passed to the engine, cut to the
// buffer (LUNGHEZZA_DESCRIZIONE_LOG bytes with the terminator); the number of characters copied.
int astrcpy(char* buffer, const char* testo);
// The 7-byte decimal as text with `decimali` decimals (0 to 5), "." between thousands and ","
// before the decimals, right-aligned in `larghezza` characters when that is above 0. `testo` needs
// 32 bytes, or larghezza + 1 when more. 0 done, -1 for refused decimals or width.
int buf72Str(char* testo, const char* decimale, int larghezza, int decimali);

// The amount the Italian way, with `decimali` decimals.
std::string testoItaliano(core::Dec valore, int decimali);
// The amount as the log lines show it: at least two decimals, at most five, no trailing zeros
// beyond the second.
std::string testoImporto(core::Dec valore);
// The same text appended to `testo`.
void aggiungiImporto(std::string& testo, core::Dec valore);

}  // namespace kal::calclog
