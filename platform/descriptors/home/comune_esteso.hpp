#pragma once
// comune_esteso: the municipality record with its extensions in one work buffer, as the municipal
// surcharge reads them: "/usr/base/comuni", "alici1", "alici2" and "alici3", each at its place.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::comune_esteso {

inline constexpr Campo CE_COMUNI{"CE_COMUNI", 0, 100, TipoCampo::Testo, 0};
inline constexpr Campo CE_ALICI1{"CE_ALICI1", 100, 128, TipoCampo::Testo, 0};
inline constexpr Campo CE_ALICI2{"CE_ALICI2", 235, 256, TipoCampo::Testo, 0};
inline constexpr Campo CE_ALICI3{"CE_ALICI3", 611, 1024, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CE_COMUNI, CE_ALICI1, CE_ALICI2, CE_ALICI3};

inline constexpr Tracciato tracciato{"comune_esteso", 1635, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::comune_esteso
