#pragma once
// banche: the banks' table, "<data root>/base/banche": the record kind ' ' at 0 and the bank code
// (2-byte integer) at 1, with the bank's national numbers: the bank number (ABI) and the branch
// number (CAB) that make up the worker's IBAN.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::banche {

inline constexpr Campo BA_TIPO{"BA_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BA_CODICE{"BA_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BA_ABI{"BA_ABI", 139, 5, TipoCampo::Testo, 0};
inline constexpr Campo BA_CAB{"BA_CAB", 147, 5, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {BA_TIPO, BA_CODICE, BA_ABI, BA_CAB};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"banche", 256, campi, chiavi, 0, "base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::banche
