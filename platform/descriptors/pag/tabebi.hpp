#pragma once
// tabebi: the bilateral bodies of the payroll area, "/usr/pag/base/tabebi": the record kind 'E'
// at 0 and the body's number (2-byte integer) at 1. A body is declared under up to five DM10
// codes, as up to five bilateral-body items ("9003") and through a contribution-rate record.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabebi {

inline constexpr Campo EB_TIPO{"EB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo EB_CODICE{"EB_CODICE", 1, 2, TipoCampo::Intero, 0};
// 'I': the body's amount is the first part of its "9003" item; any other value: the second.
inline constexpr Campo EB_PARTE_ITEM{"EB_PARTE_ITEM", 120, 1, TipoCampo::Testo, 0};
inline constexpr Campo EB_ALIQUOTA{"EB_ALIQUOTA", 128, 2, TipoCampo::Intero, 0};
// Months of the body's period: 1, 2, 3, 4, 6 or 12.
inline constexpr Campo EB_PERIODICITA{"EB_PERIODICITA", 150, 2, TipoCampo::Intero, 0};
inline constexpr Campo EB_CODICE_DM10{"EB_CODICE_DM10", 152, 4, TipoCampo::Testo, 0, "", 5, 4};
// 'S' = "9003" item i is declared, under the body code at 352 + 4i.
inline constexpr Campo EB_DICHIARA_ITEM{"EB_DICHIARA_ITEM", 245, 1, TipoCampo::Testo, 0, "", 5, 1};
inline constexpr Campo EB_CODICE_ITEM{"EB_CODICE_ITEM", 352, 4, TipoCampo::Testo, 0, "", 5, 4};

inline constexpr Campo campi[] = {EB_TIPO,        EB_CODICE,      EB_PARTE_ITEM,    EB_ALIQUOTA,
                                  EB_PERIODICITA, EB_CODICE_DM10, EB_DICHIARA_ITEM, EB_CODICE_ITEM};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabebi", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabebi
