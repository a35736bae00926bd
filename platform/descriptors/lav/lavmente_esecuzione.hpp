#pragma once
// lavmente_esecuzione: the run-time fields the monthly declaration job appends to its options
// record after the 512 bytes of layout "lavmente": the number of companies selected and of those
// found valid, the wizard's working folder, and the kind and INPS position chosen in the view of
// the monthly records. A work layout of the job only, not an archive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::lavmente_esecuzione {

inline constexpr Campo NUMERODITTE{"NUMERODITTE", 512, 2, TipoCampo::Intero, 0};
inline constexpr Campo NUMERODITTEVALIDE{"NUMERODITTEVALIDE", 514, 2, TipoCampo::Intero, 0};
inline constexpr Campo PATHGENERICOWIZ{"PATHGENERICOWIZ", 516, 260, TipoCampo::Testo, 0};
inline constexpr Campo SELEZIONEVISTA_TIPO{"SELEZIONEVISTA_TIPO", 776, 1, TipoCampo::Testo, 0};
inline constexpr Campo SELEZIONEVISTA_MATRICOLA{"SELEZIONEVISTA_MATRICOLA", 777, 10,
                                                TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {NUMERODITTE, NUMERODITTEVALIDE, PATHGENERICOWIZ,
                                  SELEZIONEVISTA_TIPO, SELEZIONEVISTA_MATRICOLA};

inline constexpr Tracciato tracciato{"lavmente_esecuzione", 787, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::lavmente_esecuzione
