#pragma once
// Layout 2 of "UniArc01": the reasons for leaving an operation out of a periodic communication,
// a table the class builds in memory (record type "A", the reason's code, its description of up
// to 64 characters). Keys: 0 type, code; 1 type, description.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::motivi_esclusione {

inline constexpr int LAYOUT = 2;
inline constexpr Campo MESCTIPOREC{"MESCTIPOREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo MESCCODICE{"MESCCODICE", 1, 4, TipoCampo::Long, 0};
// The name as the communications spell it, without the I between Z and O.
inline constexpr Campo MESCDESCRIZONE{"MESCDESCRIZONE", 5, 64, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {MESCTIPOREC, MESCCODICE, MESCDESCRIZONE};
inline constexpr ParteChiave tipo = parteTesto(MESCTIPOREC.offset, MESCTIPOREC.lunghezza);
inline constexpr ParteChiave chiave0[] = {tipo, parteLong(MESCCODICE.offset)};
inline constexpr ParteChiave chiave1[] = {
    tipo, parteTesto(MESCDESCRIZONE.offset, MESCDESCRIZONE.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};
inline constexpr Tracciato tracciato{"motivi_esclusione", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::motivi_esclusione
