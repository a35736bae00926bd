#pragma once
// adip: the employee's numeric cards acquired from another payroll (kind 'N', the layout of the
// numeric card) and their companions (kind 'D'), 2048-byte records in the company's payroll
// folder "/usr/pag/<company>/adip", keyed as the employee archive: the kind at 1, the employee at
// 2 and the year at 1821.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::adip {

inline constexpr Campo AD_TIPO{"AD_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo AD_NUMERO{"AD_NUMERO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo AD_ANNO{"AD_ANNO", 1821, 2, TipoCampo::Intero, 0};

// Of the companion: the marks, one a byte, of the earlier employments transferred from another
// company (an employment's place among them is its record's DPR_POSIZIONE_SEGNO_ACQUISITO), and
// the amount at 1504 that the employee's fiscal progressives take. The card's own layout holds
// other fields in these bytes, so they stay out of campi[].
inline constexpr Campo AD_SEGNI_ALTRA_AZIENDA{
    "AD_SEGNI_ALTRA_AZIENDA", 615, 1, TipoCampo::Testo, 0, "", 100, 1};
inline constexpr Campo AD_IMPORTO_1504{"AD_IMPORTO_1504", 1504, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {AD_TIPO, AD_NUMERO, AD_ANNO};

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"adip", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::adip
