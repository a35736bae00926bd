#pragma once
// righe_viste_codici: the columns the line fillers of two code lists write after the record in
// the list's line buffer, with no archive of their own: the public-sector qualifications' list
// gets its contract's description, the complementary-pension forms' list the kind of each form.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::righe_viste_codici {

// The first 30 characters of the description of the line's contract (tabcqdma).
inline constexpr Campo RV_DESCRIZIONE_CONTRATTO{"RV_DESCRIZIONE_CONTRATTO", 256, 30,
                                                TipoCampo::Testo, 0};
// The kind of the line's complementary-pension form, blank-padded.
inline constexpr Campo RV_TIPO_FORMA{"RV_TIPO_FORMA", 1024, 32, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {RV_DESCRIZIONE_CONTRATTO, RV_TIPO_FORMA};

inline constexpr Tracciato tracciato{"righe_viste_codici", 1056, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::righe_viste_codici
