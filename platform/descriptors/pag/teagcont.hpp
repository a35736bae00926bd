#pragma once
// teagcont: the additional-elements tables of the collective agreements,
// "/usr/pag/base/teagcont", one record 'A' per table code. A table belongs to one agreement and
// variant; its elements are the records of "tabcoela" that carry the table's code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::teagcont {

inline constexpr Campo TEA_TIPO{"TEA_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TEA_CODICE{"TEA_CODICE", 1, 2, TipoCampo::Intero, 0};
// The agreement's code (as the company record and the contract table write it) and variant.
inline constexpr Campo TEA_CONTRATTO{"TEA_CONTRATTO", 33, 2, TipoCampo::Testo, 0};
inline constexpr Campo TEA_CONTRATTO_NUMERO{"TEA_CONTRATTO_NUMERO", 33, 2, TipoCampo::Intero, 0,
                                            "TEA_CONTRATTO"};
inline constexpr Campo TEA_VARIANTE{"TEA_VARIANTE", 35, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TEA_TIPO, TEA_CODICE, TEA_CONTRATTO, TEA_VARIANTE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"teagcont", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::teagcont
