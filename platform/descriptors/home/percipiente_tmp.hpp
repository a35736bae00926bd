#pragma once
// percipiente_tmp: the payee buffer of the payee declaration, a 2,048-byte work area: the last
// payment record of the group in its first 1,024 bytes, then the payee's names from the name
// archive (blank when it has none).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::percipiente_tmp {

inline constexpr Campo PB_PAGAMENTO{"PB_PAGAMENTO", 0, 1024, TipoCampo::Testo, 0};
inline constexpr Campo PB_COGNOME{"PB_COGNOME", 1060, 40, TipoCampo::Testo, 0};
inline constexpr Campo PB_NOME{"PB_NOME", 1101, 20, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {PB_PAGAMENTO, PB_COGNOME, PB_NOME};

inline constexpr Tracciato tracciato{"percipiente_tmp", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::percipiente_tmp
