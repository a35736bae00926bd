#pragma once
// riga_forza_aziendale: a row of the list that details the workers of an INPS position and month
// counted in the number of workers or in the workforce, 512 bytes, in a work archive the caller
// names: the worker's tax code, surname and first name, then a text saying whether and why the
// worker counts.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::riga_forza_aziendale {

inline constexpr Campo RFA_CODICE_FISCALE{"RFA_CODICE_FISCALE", 0, 16, TipoCampo::Testo, 0};
inline constexpr Campo RFA_COGNOME{"RFA_COGNOME", 16, 30, TipoCampo::Testo, 0};
inline constexpr Campo RFA_NOME{"RFA_NOME", 46, 20, TipoCampo::Testo, 0};
// "Incluso", "Escluso per: ..." or the part-time or intermittent percentage, up to the row's end.
inline constexpr Campo RFA_ESITO{"RFA_ESITO", 66, 446, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {RFA_CODICE_FISCALE, RFA_COGNOME, RFA_NOME, RFA_ESITO};

inline constexpr Tracciato tracciato{"riga_forza_aziendale", 512, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::riga_forza_aziendale
