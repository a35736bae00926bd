#pragma once
// stodip: the workers' history of a company, kept in its common folder "/usr/com/<company>/stodip"
// (data file "stodip.dat"), one record a worker, found by his fiscal code. The monthly
// declaration reads from it the worker's twelve-character code of the month record (mtele 492).
// The layout's type letter, fiscal code and key are places chosen here.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::stodip {

// 'A' for a worker's record; place chosen here.
inline constexpr Campo STD_TIPO{"STD_TIPO", 0, 1, TipoCampo::Testo, 0};
// The worker's fiscal code; place chosen here.
inline constexpr Campo STD_CODICE_FISCALE{"STD_CODICE_FISCALE", 1, 16, TipoCampo::Testo, 0};
// The worker's code carried into the month record. The employees' and the collaborators'
// declarations read the same field; its place is the one the collaborators' declaration gives
// (515), which the employees' reads too.
inline constexpr Campo STD_CODICE_STORICO{"STD_CODICE_STORICO", 515, 12, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {STD_TIPO, STD_CODICE_FISCALE, STD_CODICE_STORICO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 17)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"stodip", 1024, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::stodip
