#pragma once
// contati_causale: the companion "<path>999" of the reconciliation by cause, one record for each
// worker element already counted for a cause. One unique key of all its fields.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::contati_causale {

inline constexpr Campo CT_CODICE_FISCALE{"CT_CODICE_FISCALE", 0, 16, TipoCampo::Testo, 0};
// The worker's element (the progressive of his declaration record).
inline constexpr Campo CT_ELEMENTO{"CT_ELEMENTO", 16, 2, TipoCampo::Intero, 0};
inline constexpr Campo CT_CAUSALE{"CT_CAUSALE", 18, 4, TipoCampo::Testo, 0};
// "A" debit, "B" credit.
inline constexpr Campo CT_TIPO{"CT_TIPO", 22, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CT_CODICE_FISCALE,
                                  CT_ELEMENTO,
                                  CT_CAUSALE,
                                  CT_TIPO};

inline constexpr ParteChiave chiave0[] = {
    parteTesto(CT_CODICE_FISCALE.offset, CT_CODICE_FISCALE.lunghezza),
    parteIntero(CT_ELEMENTO.offset), parteTesto(CT_CAUSALE.offset, CT_CAUSALE.lunghezza),
    parteTesto(CT_TIPO.offset, CT_TIPO.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"contati_causale", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::contati_causale
