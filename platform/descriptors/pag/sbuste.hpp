#pragma once
// sbuste: the S data of each payslip
// ('S' and bytes 1 to 9 of the payslip key), 4096-byte records, in the company's payroll folder
// "/usr/pag/<company>/sbuste". Key 0: the letter and the payslip key.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sbuste {

inline constexpr Campo SB_TIPO{"SB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_ANNO{"SB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_DIPENDENTE{"SB_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_MESE{"SB_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_GENERE{"SB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_NUMERO{"SB_NUMERO", 8, 2, TipoCampo::Intero, 0};
// Amounts that exclude an L990 item.
inline constexpr Campo SB_IMPORTO_ESCLUSO_L990{"SB_IMPORTO_ESCLUSO_L990", 182, 7,
                                               TipoCampo::Decimale, 5};
// Annual amount of the payslip's hiring exemption, and that of a two-part kind.
inline constexpr Campo SB_IMPORTO_ANNUO_ESONERO{"SB_IMPORTO_ANNUO_ESONERO", 182, 7,
                                                TipoCampo::Decimale, 5, "SB_IMPORTO_ESCLUSO_L990"};
inline constexpr Campo SB_IMPORTO_ESCLUSO_L990_2{"SB_IMPORTO_ESCLUSO_L990_2", 189, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo SB_IMPORTO_ANNUO_DUE_PARTI{"SB_IMPORTO_ANNUO_DUE_PARTI", 189, 7,
                                                  TipoCampo::Decimale, 5, "SB_IMPORTO_ESCLUSO_L990_2"};
// The two amounts that mark a payslip with S data.
inline constexpr Campo SB_IMPORTO_1{"SB_IMPORTO_1", 440, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_IMPORTO_2{"SB_IMPORTO_2", 447, 7, TipoCampo::Decimale, 5};
// The amount the employee's payslips of a hiring date are totalled on.
inline constexpr Campo SB_498{"SB_498", 498, 7, TipoCampo::Decimale, 5};
// Base of the INDEN2 items.
inline constexpr Campo SB_BASE_INDEN2{"SB_BASE_INDEN2", 1120, 7, TipoCampo::Decimale, 5};
// The rate of the contribution cut applied by the payslip.
inline constexpr Campo SB_ALIQUOTA_TAGLIO_CUNEO{"SB_ALIQUOTA_TAGLIO_CUNEO", 1136, 7,
                                                TipoCampo::Decimale, 5};
// The month's benefit amount of the payslip.
inline constexpr Campo SB_BENEFIT{"SB_BENEFIT", 2270, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {SB_TIPO,
                                  SB_ANNO,
                                  SB_DIPENDENTE,
                                  SB_MESE,
                                  SB_GENERE,
                                  SB_NUMERO,
                                  SB_IMPORTO_ESCLUSO_L990,
                                  SB_IMPORTO_ANNUO_ESONERO,
                                  SB_IMPORTO_ESCLUSO_L990_2,
                                  SB_IMPORTO_ANNUO_DUE_PARTI,
                                  SB_IMPORTO_1,
                                  SB_IMPORTO_2,
                                  SB_498,
                                  SB_BASE_INDEN2,
                                  SB_ALIQUOTA_TAGLIO_CUNEO,
                                  SB_BENEFIT};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"sbuste", 4096, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sbuste
