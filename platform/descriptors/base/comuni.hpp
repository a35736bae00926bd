#pragma once
// comuni: the municipalities, "/usr/base/comuni", keyed by the 4-character town code at 0: the
// town's name, its province and its postal code. The readers hold the record in a buffer of at
// least 512 bytes.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::comuni {

inline constexpr Campo CO_CODICE{"CO_CODICE", 0, 4, TipoCampo::Testo, 0};
inline constexpr Campo CO_NOME{"CO_NOME", 4, 30, TipoCampo::Testo, 0};
inline constexpr Campo CO_PROVINCIA{"CO_PROVINCIA", 44, 2, TipoCampo::Testo, 0};
inline constexpr Campo CO_CAP{"CO_CAP", 46, 5, TipoCampo::Testo, 0};
// The first 25 characters of the name, that the register's key by name (key 3) orders.
inline constexpr Campo CO_NOME_CHIAVE{"CO_NOME_CHIAVE", 4, 25, TipoCampo::Testo, 0, "CO_NOME"};

inline constexpr Campo campi[] = {CO_CODICE, CO_NOME, CO_PROVINCIA, CO_CAP};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4)};
// Key 1 finds the towns of a province, key 3 a town by its name (names repeat across provinces);
// key 2, by postal code, is a place chosen here so that the name's key is the fourth.
inline constexpr ParteChiave chiave1[] = {parteTesto(44, 2)};
inline constexpr ParteChiave chiave2[] = {parteTesto(46, 5)};
inline constexpr ParteChiave chiave3[] = {parteTesto(4, 25)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2}, {true, chiave3}};

inline constexpr Tracciato tracciato{"comuni", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::comuni
