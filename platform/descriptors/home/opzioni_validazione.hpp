#pragma once
// opzioni_validazione: the options record of the automatic validation window (1,093 bytes, in
// memory only): the run kind, the proxy through which the validator reaches INPS, the file to
// validate and the validator's program. The window fills it from its settings and saves it back.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::opzioni_validazione {

// "V" validate the file and generate the integrated flow, "P" trial validation.
inline constexpr Campo M_MODALITA{"M_MODALITA", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo M_SERVPRXY{"M_SERVPRXY", 1, 256, TipoCampo::Testo, 0};
// The proxy's port, shown with 4 digits.
inline constexpr Campo M_PORTA{"M_PORTA", 257, 2, TipoCampo::Intero, 0};
inline constexpr Campo M_UTENTE{"M_UTENTE", 259, 50, TipoCampo::Testo, 0};
// The UniEmens file to validate.
inline constexpr Campo M_PATHXMLUNIEMENS{"M_PATHXMLUNIEMENS", 309, 256, TipoCampo::Testo, 0};
inline constexpr Campo M_DOMINIO{"M_DOMINIO", 565, 256, TipoCampo::Testo, 0};
// The validator's program.
inline constexpr Campo M_PATHEXE{"M_PATHEXE", 821, 256, TipoCampo::Testo, 0};
// The proxy's password, never bound to a control.
inline constexpr Campo M_PASSWORD{"M_PASSWORD", 1077, 16, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {M_MODALITA,        M_SERVPRXY, M_PORTA,   M_UTENTE,
                                  M_PATHXMLUNIEMENS, M_DOMINIO,  M_PATHEXE, M_PASSWORD};

inline constexpr Tracciato tracciato{"opzioni_validazione", 1093, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::opzioni_validazione
