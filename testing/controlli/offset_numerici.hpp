#pragma once
// Finds the record offsets that code spells as numbers instead of reaching the field through the
// record catalogue. Two shapes are offsets:
//   - a named integer constant whose value is a number (`constexpr int TR_TIPO = 1692;`) and that
//     the same file uses as an offset: added to something (`record + TR_TIPO`), as a subscript of
//     a record (`record[TR_TIPO]`, not a declaration `char codice[LUNGHEZZA]`), or as the offset
//     argument of a field helper (`campi::intero(record, TR_TIPO)`);
//   - a number added to a record inside a codec or copy call (`core::caricaInt16(busta + 152)`,
//     `std::memcmp(evento.data() + 659, "52", 2)`) or given as a field helper's offset.
// Record lengths, counts, layout numbers and codes are numbers too, but they are never added to a
// record or used to index one: a length sizes a buffer, a count bounds a loop, a code is compared.
// So a constant is judged by how it is used, not by its name.

#include <string>
#include <string_view>
#include <vector>

namespace kal::testing::controlli {

struct OffsetNumerico {
    int riga;          // 1-based line of the constant's definition or of the literal
    std::string nome;  // the constant's name, or the literal expression
};

// The numeric offsets of one source text.
std::vector<OffsetNumerico> offsetNumerici(std::string_view sorgente);

}  // namespace kal::testing::controlli
