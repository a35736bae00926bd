#pragma once
// codici_recupero: the work archive of the recovery-code look-up of the public-sector pension
// section, one record per code of the relief a contribution amount is taken back under; unique
// key of kind and code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::codici_recupero {

// "A" for every record.
inline constexpr Campo REC_TR{"REC_TR", 0, 1, TipoCampo::Testo, 0};
// The code: "1" to "57" and "A" to "Y".
inline constexpr Campo REC_COD{"REC_COD", 1, 2, TipoCampo::Testo, 0};
// Its description on one line, its own line breaks become blanks, cut at 250 characters.
inline constexpr Campo REC_DESC{"REC_DESC", 3, 250, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {REC_TR, REC_COD, REC_DESC};

inline constexpr ParteChiave chiave0[] = {parteTesto(REC_TR.offset, REC_TR.lunghezza),
                                          parteTesto(REC_COD.offset, REC_COD.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"codici_recupero", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::codici_recupero
