#pragma once
// formule: the field codes that pay-item formulas name, "/usr/pag/base/formule": the four-character
// code at 0 (the key), the number of the field in its layout at 54 (counted from 1) and the
// archive selector at 56, whose two digits at 57 and 58 give the archive and its layout.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::formule {

inline constexpr Campo FO_CODICE{"FO_CODICE", 0, 4, TipoCampo::Testo, 0};
inline constexpr Campo FO_DESCRIZIONE{"FO_DESCRIZIONE", 4, 50, TipoCampo::Testo, 0};
inline constexpr Campo FO_NUMERO_CAMPO{"FO_NUMERO_CAMPO", 54, 2, TipoCampo::Intero, 0};
inline constexpr Campo FO_ARCHIVIO{"FO_ARCHIVIO", 56, 3, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {FO_CODICE, FO_DESCRIZIONE, FO_NUMERO_CAMPO, FO_ARCHIVIO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"formule", 128, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::formule
