#pragma once
// qdmag: the agricultural qualification tables, "/usr/lav/base/qdmag" (the contract codes of the
// pay elements) and "/usr/pag/base/qdmag" (the payroll's), keyed by the qualification key, a
// 2-byte integer at 0. The engine reads the three-character code at 3 only; the readers hold the
// record in a buffer of at least 2,048 bytes.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::qdmag {

inline constexpr Campo QD_CHIAVE{"QD_CHIAVE", 0, 2, TipoCampo::Intero, 0};
// The agricultural qualification (contract) code.
inline constexpr Campo QD_CODICE{"QD_CODICE", 3, 3, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {QD_CHIAVE, QD_CODICE};

inline constexpr ParteChiave chiave0[] = {parteIntero(0)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"qdmag", 64, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::qdmag
