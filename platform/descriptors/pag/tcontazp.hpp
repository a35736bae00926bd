#pragma once
// tcontazp: the companies' own contract tables, "/usr/pag/base/tcontazp", one record 'A' per
// table code. A table adds pay items to one level of one collective agreement: the agreement's
// code and level it belongs to stand in the record; its items are the records of "tabcoazi" that
// carry the table's code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tcontazp {

inline constexpr Campo TCZ_TIPO{"TCZ_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TCZ_CODICE{"TCZ_CODICE", 1, 2, TipoCampo::Intero, 0};
// The agreement's code (as the payslip and the contract table write it) and level.
inline constexpr Campo TCZ_CONTRATTO{"TCZ_CONTRATTO", 33, 2, TipoCampo::Testo, 0};
inline constexpr Campo TCZ_CONTRATTO_NUMERO{"TCZ_CONTRATTO_NUMERO", 33, 2, TipoCampo::Intero, 0,
                                            "TCZ_CONTRATTO"};
inline constexpr Campo TCZ_LIVELLO{"TCZ_LIVELLO", 35, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TCZ_TIPO, TCZ_CODICE, TCZ_CONTRATTO, TCZ_LIVELLO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tcontazp", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tcontazp
