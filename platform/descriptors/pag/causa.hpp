#pragma once
// causa: the pay-item table of the payroll area, "/usr/pag/base/causa". Field map only: its key and
// record length come with the payroll side's templates.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::causa {

inline constexpr Campo CA_DESCRIZIONE{"CA_DESCRIZIONE", 3, 30, TipoCampo::Testo, 0};
inline constexpr Campo CA_55{"CA_55", 55, 2, TipoCampo::Intero, 0};
inline constexpr Campo CA_CODICE_DM10{"CA_CODICE_DM10", 57, 4, TipoCampo::Testo, 0};
inline constexpr Campo CA_CLASSE{"CA_CLASSE", 133, 6, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CA_DESCRIZIONE, CA_55, CA_CODICE_DM10, CA_CLASSE};

inline constexpr std::span<const Chiave> chiavi{};

inline constexpr Tracciato tracciato{"causa", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::causa
