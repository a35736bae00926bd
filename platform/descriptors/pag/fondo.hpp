#pragma once
// fondo: the supplementary funds of the payroll area, "/usr/pag/base/fondo": the record kind 'S'
// at 0, the fund code (2-byte integer) at 1 and its sub-code (2-byte integer) at 3. The fund names
// the rate records under which its two contributions are declared.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::fondo {

inline constexpr Campo FO_TIPO{"FO_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo FO_CODICE{"FO_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo FO_SOTTOCODICE{"FO_SOTTOCODICE", 3, 2, TipoCampo::Intero, 0};
// The fund's kind ('1', '2') and its rate.
inline constexpr Campo FO_TIPO_FONDO{"FO_TIPO_FONDO", 86, 1, TipoCampo::Testo, 0};
// Second-code record: an amount that, with the one at 122, makes a fiscal fund's destination QFIS.
inline constexpr Campo FO_IMPORTO_101{"FO_IMPORTO_101", 101, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FO_ALIQUOTA{"FO_ALIQUOTA", 122, 7, TipoCampo::Decimale, 5};
// Rate records (tcosol) of the first and the second contribution; 0 = none.
inline constexpr Campo FO_ALIQUOTA_PRIMA{"FO_ALIQUOTA_PRIMA", 376, 2, TipoCampo::Intero, 0};
inline constexpr Campo FO_ALIQUOTA_SECONDA{"FO_ALIQUOTA_SECONDA", 378, 2, TipoCampo::Intero, 0};
// The fund's code declared in tele_p (9999: the fund collects the payslip's eight fund amounts).
inline constexpr Campo FO_CODICE_FONDO{"FO_CODICE_FONDO", 381, 2, TipoCampo::Intero, 0};
// 'F': the fund is left out of the severance-pay shares.
inline constexpr Campo FO_ESCLUSO{"FO_ESCLUSO", 472, 1, TipoCampo::Testo, 0};
// Second-code record: a further fund whose code is declared in place of this one.
inline constexpr Campo FO_ALTRO_FONDO{"FO_ALTRO_FONDO", 475, 2, TipoCampo::Intero, 0};
// 'S' = during a Covid suspension the contribution is also posted under the position's code.
inline constexpr Campo FO_SOSPENSIONE_COVID{"FO_SOSPENSIONE_COVID", 499, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {FO_TIPO,
                                  FO_CODICE,
                                  FO_SOTTOCODICE,
                                  FO_TIPO_FONDO,
                                  FO_IMPORTO_101,
                                  FO_ALIQUOTA,
                                  FO_ALIQUOTA_PRIMA,
                                  FO_ALIQUOTA_SECONDA,
                                  FO_CODICE_FONDO,
                                  FO_ESCLUSO,
                                  FO_ALTRO_FONDO,
                                  FO_SOSPENSIONE_COVID};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"fondo", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::fondo
