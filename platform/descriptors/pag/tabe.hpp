#pragma once
// tabe: the general table of the payroll area, "/usr/pag/base/tabe": the record kind at 0 (the
// kind of each record group: 'N' the codes excluded by qualification) and the record number
// (2-byte integer) at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabe {

inline constexpr Campo TE_TIPO{"TE_TIPO", 0, 1, TipoCampo::Testo, 0};
// The record kind of the payroll's general options (the month hours' cap at 173, the holidays
// without scheduled hours at 172, the yearly contribution at 269...), record number 1.
inline constexpr char TIPO_OPZIONI_GENERALI = '1';
inline constexpr Campo TE_NUMERO{"TE_NUMERO", 1, 2, TipoCampo::Intero, 0};
// Sixty DM10 codes and, for each, 'X' when the code is excluded.
inline constexpr Campo TE_CODICE_ESCLUSO{"TE_CODICE_ESCLUSO", 3, 4, TipoCampo::Testo, 0, "", 60, 4};
inline constexpr Campo TE_FLAG_ESCLUSO{"TE_FLAG_ESCLUSO", 243, 1, TipoCampo::Testo, 0, "", 60, 1};
// Record 1 (size code 49): annual amounts of the exemption kinds 1 and 2, over the bytes of the
// other records' flags.
inline constexpr Campo TE_IMPORTO_ESONERO_TIPO_1{"TE_IMPORTO_ESONERO_TIPO_1", 278, 7,
                                                 TipoCampo::Decimale, 5, "TE_FLAG_ESCLUSO"};
// Record 1: 'S' when the items of class ITMTDT are taxed.
inline constexpr Campo TE_TASSAZIONE_ITMTDT{"TE_TASSAZIONE_ITMTDT", 394, 1, TipoCampo::Testo, 0};
inline constexpr Campo TE_IMPORTO_ESONERO_TIPO_2{"TE_IMPORTO_ESONERO_TIPO_2", 435, 7,
                                                 TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TE_TIPO, TE_NUMERO, TE_CODICE_ESCLUSO, TE_FLAG_ESCLUSO,
                                  TE_TASSAZIONE_ITMTDT,
                                  TE_IMPORTO_ESONERO_TIPO_1, TE_IMPORTO_ESONERO_TIPO_2};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabe", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabe
