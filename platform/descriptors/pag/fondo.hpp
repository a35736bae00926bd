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

// The supplementary pension funds of the payslip (record kind 'S'): up to three funds, fund 1
// and fund 3 by a base code ('1'-'4' and '1'-'3'; blank = no percentages) or at fixed amounts
// (mode 'F'), fund 2 on the severance-pay base. Company and worker percentages (the fixed amounts
// in mode 'F') of fund 1 and fund 2; those of fund 3 are FO_IMPORTO_101 and FO_ALIQUOTA, its
// base code FO_TIPO_FONDO and its mode FO_ESCLUSO. Record kind 'F' (fund code, section 0) gives
// in FO_CODICE_FONDO 0 when fund 1 follows the monthly share of the L.335/95 ceiling.
inline constexpr Campo FO_BASE_FONDO_1{"FO_BASE_FONDO_1", 85, 1, TipoCampo::Testo, 0};
inline constexpr Campo FO_AZIENDA_FONDO_1{"FO_AZIENDA_FONDO_1", 87, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FO_AZIENDA_FONDO_2{"FO_AZIENDA_FONDO_2", 94, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FO_DIPENDENTE_FONDO_1{"FO_DIPENDENTE_FONDO_1", 108, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo FO_DIPENDENTE_FONDO_2{"FO_DIPENDENTE_FONDO_2", 115, 7, TipoCampo::Decimale,
                                             5};
// '1': the conventional pay takes the pay base, the cost-of-living allowance, the superminimum,
// the seniority increments, and the items whose definition is marked for the fund.
inline constexpr Campo FO_CON_PAGA_BASE{"FO_CON_PAGA_BASE", 132, 1, TipoCampo::Testo, 0};
inline constexpr Campo FO_CON_CONTINGENZA{"FO_CON_CONTINGENZA", 133, 1, TipoCampo::Testo, 0};
inline constexpr Campo FO_CON_SUPERMINIMO{"FO_CON_SUPERMINIMO", 134, 1, TipoCampo::Testo, 0};
inline constexpr Campo FO_CON_SCATTI{"FO_CON_SCATTI", 135, 1, TipoCampo::Testo, 0};
inline constexpr Campo FO_CON_CAUSALI{"FO_CON_CAUSALI", 136, 1, TipoCampo::Testo, 0};
// The rates of the company's yearly minimum test of fund 1 and fund 2.
inline constexpr Campo FO_ALIQUOTA_MINIMO_1{"FO_ALIQUOTA_MINIMO_1", 141, 7, TipoCampo::Decimale,
                                            5};
inline constexpr Campo FO_ALIQUOTA_MINIMO_2{"FO_ALIQUOTA_MINIMO_2", 264, 7, TipoCampo::Decimale,
                                            5};
// Fund 1: 'S' = its base has an annual ceiling; the ceiling, the further limit and the company
// and worker percentages on the base between the two.
inline constexpr Campo FO_CON_MASSIMALE_1{"FO_CON_MASSIMALE_1", 271, 1, TipoCampo::Testo, 0};
// 'T' = the fund takes no part in the year's deduction.
inline constexpr Campo FO_FUORI_DEDUZIONE{"FO_FUORI_DEDUZIONE", 272, 1, TipoCampo::Testo, 0};
inline constexpr Campo FO_MASSIMALE_1{"FO_MASSIMALE_1", 273, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FO_LIMITE_1{"FO_LIMITE_1", 280, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FO_AZIENDA_ULTERIORE_1{"FO_AZIENDA_ULTERIORE_1", 287, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo FO_DIPENDENTE_ULTERIORE_1{"FO_DIPENDENTE_ULTERIORE_1", 294, 7,
                                                 TipoCampo::Decimale, 5};
// The fixed monthly amount of the conventional pay.
inline constexpr Campo FO_RETRIBUZIONE_FISSA{"FO_RETRIBUZIONE_FISSA", 301, 7, TipoCampo::Decimale,
                                             5};
// For funds 1 to 3 (occurrence 3k, 3k+1, 3k+2): 'S' = the fund applies on the additional payslips
// of both the 13th and the 14th pay, of the 13th, of the 14th.
inline constexpr Campo FO_MENSILITA{"FO_MENSILITA", 308, 1, TipoCampo::Testo, 0, "", 9, 1};
// Fund 2: the annual ceiling, the further limit and the percentages between the two.
inline constexpr Campo FO_CON_MASSIMALE_2{"FO_CON_MASSIMALE_2", 318, 1, TipoCampo::Testo, 0};
inline constexpr Campo FO_MASSIMALE_2{"FO_MASSIMALE_2", 320, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FO_LIMITE_2{"FO_LIMITE_2", 327, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FO_AZIENDA_ULTERIORE_2{"FO_AZIENDA_ULTERIORE_2", 334, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo FO_DIPENDENTE_ULTERIORE_2{"FO_DIPENDENTE_ULTERIORE_2", 341, 7,
                                                 TipoCampo::Decimale, 5};
// The company's yearly minimum contribution to fund 1 and fund 2.
inline constexpr Campo FO_MINIMO_ANNUO_1{"FO_MINIMO_ANNUO_1", 355, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FO_MINIMO_ANNUO_2{"FO_MINIMO_ANNUO_2", 362, 7, TipoCampo::Decimale, 5};
// 'S' = the company's contributions count in the year's deductible total.
inline constexpr Campo FO_AZIENDA_DEDUCIBILE{"FO_AZIENDA_DEDUCIBILE", 380, 1, TipoCampo::Testo, 0};
// Fund 1's mode ('F' fixed amounts, else percentages).
inline constexpr Campo FO_MODO_FONDO_1{"FO_MODO_FONDO_1", 471, 1, TipoCampo::Testo, 0};
// Copied to the payslip at the table load, with FO_ALTRO_FONDO.
inline constexpr Campo FO_CODICE_473{"FO_CODICE_473", 473, 2, TipoCampo::Intero, 0};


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
                                  FO_SOSPENSIONE_COVID,
                                  // the supplementary pension funds of the payslip
                                  FO_BASE_FONDO_1,
                                  FO_AZIENDA_FONDO_1,
                                  FO_AZIENDA_FONDO_2,
                                  FO_DIPENDENTE_FONDO_1,
                                  FO_DIPENDENTE_FONDO_2,
                                  FO_CON_PAGA_BASE,
                                  FO_CON_CONTINGENZA,
                                  FO_CON_SUPERMINIMO,
                                  FO_CON_SCATTI,
                                  FO_CON_CAUSALI,
                                  FO_ALIQUOTA_MINIMO_1,
                                  FO_ALIQUOTA_MINIMO_2,
                                  FO_CON_MASSIMALE_1,
                                  FO_FUORI_DEDUZIONE,
                                  FO_MASSIMALE_1,
                                  FO_LIMITE_1,
                                  FO_AZIENDA_ULTERIORE_1,
                                  FO_DIPENDENTE_ULTERIORE_1,
                                  FO_RETRIBUZIONE_FISSA,
                                  FO_MENSILITA,
                                  FO_CON_MASSIMALE_2,
                                  FO_MASSIMALE_2,
                                  FO_LIMITE_2,
                                  FO_AZIENDA_ULTERIORE_2,
                                  FO_DIPENDENTE_ULTERIORE_2,
                                  FO_MINIMO_ANNUO_1,
                                  FO_MINIMO_ANNUO_2,
                                  FO_AZIENDA_DEDUCIBILE,
                                  FO_MODO_FONDO_1,
                                  FO_CODICE_473};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"fondo", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::fondo
