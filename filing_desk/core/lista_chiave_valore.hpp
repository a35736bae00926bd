#pragma once
// Key-value lists: one text of items "key=value", each followed by the delimiter. The editor keeps
// the filled state of each section node in one ("FlagCompilato=1;").

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::desk {

inline constexpr int32_t LISTA_IMPOSTA = 0;
inline constexpr int32_t LISTA_LEGGI = 1;
inline constexpr int32_t LISTA_RIMUOVI = 2;

// Mode 0 sets the key to the value (the item moves to the end), 1 answers its value, 2 (and any
// other mode) removes it. Keys are compared whole and with case: a key never matches a longer
// key it begins. A last item without its delimiter is still an item: it is found, and kept (with
// its delimiter) when the list is rebuilt. An empty key changes nothing; mode 1 answers the value
// found or an empty text, the other modes an empty text.
std::string fnListaChiaveValore(std::string& lista, int32_t modo, std::string_view chiave,
                                std::string_view valore, std::string_view delimitatore);

}  // namespace kal::desk
