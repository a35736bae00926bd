#pragma once
// caeazi: the companies' territorial elements of the building workers' fund,
// "/usr/pag/base/caeazi", 160-byte records: the company code (2-byte integer) at 0 and the fund
// table code (2-byte integer) at 2 form the key; the element is enabled when its byte 43 is 'S'
// (the funds' items of kinds 'R' and 'L' apply only to the companies of an enabled element).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::caeazi {

inline constexpr Campo CZ_DITTA{"CZ_DITTA", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo CZ_TABELLA{"CZ_TABELLA", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo CZ_ATTIVO{"CZ_ATTIVO", 43, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CZ_DITTA, CZ_TABELLA, CZ_ATTIVO};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"caeazi", 160, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::caeazi
