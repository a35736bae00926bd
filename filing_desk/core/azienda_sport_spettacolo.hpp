#pragma once
// The entertainment company of a worker's earlier month, as INPS declares it: its group code in
// six digits and its activity number in three.

#include <cstddef>
#include <string>
#include <string_view>

namespace kal::desk {

inline constexpr std::size_t CIFRE_CODICE_GRUPPO = 6;
inline constexpr std::size_t CIFRE_NUMERO_ATTIVITA = 3;

// A code of digits written in `cifre` digits: a shorter one with its leading zeros ("1234" of
// six digits is "001234", "0007" of three is "007"); blanks and NULs around it do not count. An
// empty text stays empty; any other text (letters, more digits than `cifre`) stays as it is, for
// INPS's schema to tell.
std::string fnCodiceInCifre(std::string_view valore, std::size_t cifre);

}  // namespace kal::desk
