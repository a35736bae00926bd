#pragma once
// dipf: the employees' F data, one record per employee and year, in the company's payroll folder
// "/usr/pag/<company>/dipf". The key is that of the employee master (dip): 'A' at 1, the employee
// number at 2 and the year at 1821.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipf {

inline constexpr Campo DF_TIPO{"DF_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo DF_NUMERO{"DF_NUMERO", 2, 2, TipoCampo::Intero, 0};
// The amount of the M903 item.
inline constexpr Campo DF_IMPORTO_M903{"DF_IMPORTO_M903", 175, 7, TipoCampo::Decimale, 5};
// The four-character code of the November 2023 step and its flag ('S').
inline constexpr Campo DF_CODICE{"DF_CODICE", 296, 4, TipoCampo::Testo, 0};
inline constexpr Campo DF_300{"DF_300", 300, 1, TipoCampo::Testo, 0};
// 'S' when the employee's FIS fund of the M045 family is settled over its months. Out of the
// field list, so that an empty record keeps its zeros.
inline constexpr Campo DF_FONDO_M045{"DF_FONDO_M045", 305, 1, TipoCampo::Testo, 0};
// The date that identifies the worker's ELAM items.
inline constexpr Campo DF_DATA_ELAM{"DF_DATA_ELAM", 249, 4, TipoCampo::Data, 0};
// The end of the period of the F data that the agricultural declaration reads beside its start
// (249). Out of campi[]: only that declaration reads it.
inline constexpr Campo DF_DATA_FINE{"DF_DATA_FINE", 253, 4, TipoCampo::Data, 0};
inline constexpr Campo DF_ANNO{"DF_ANNO", 1821, 2, TipoCampo::Intero, 0};
// 'S' keeps the employee out of the exemption pair L233/L234 (L235/L236) of 2022.
inline constexpr Campo DF_ESCLUSO_L233{"DF_ESCLUSO_L233", 221, 1, TipoCampo::Testo, 0};

// The employee's classification code in the classification table "tainqcoe" (0 none). Out of
// the list, so that an empty record keeps its zero bytes.
inline constexpr Campo DF_CLASSIFICAZIONE{"DF_CLASSIFICAZIONE", 287, 2, TipoCampo::Intero, 0};

// The amount of the 2022 exemption paid on the October 2022 payslip as item 10509, and 'S' once
// it is not to be paid. Out of the list, so that an empty record keeps its zero bytes.
inline constexpr Campo DF_PAGATO_ESONERO_2022{"DF_PAGATO_ESONERO_2022", 241, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo DF_IMPORTO_ESONERO_2022{"DF_IMPORTO_ESONERO_2022", 242, 7,
                                               TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {DF_TIPO,
                                  DF_NUMERO,
                                  DF_IMPORTO_M903,
                                  DF_CODICE,
                                  DF_300,
                                  DF_DATA_ELAM,
                                  DF_ANNO,
                                  DF_ESCLUSO_L233};

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipf", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// The code the payslip header load carries into the payslip's 'S' record (SB_CODICE_DIPF).
inline constexpr Campo DF_CODICE_265{"DF_CODICE_265", 265, 2, TipoCampo::Intero, 0};

// 'S' switches the flat INAIL item on, and 'S' at the next byte takes its lower amount; the
// fringe-benefit limit the employee takes: '3' without, '2' with dependent children (other: by
// the family members). Out of the field list, so that an empty record keeps its zeros.
inline constexpr Campo DF_INAILG{"DF_INAILG", 258, 1, TipoCampo::Testo, 0};
inline constexpr Campo DF_INAILG_RIDOTTO{"DF_INAILG_RIDOTTO", 259, 1, TipoCampo::Testo, 0};
inline constexpr Campo DF_LIMITE_BENEFIT{"DF_LIMITE_BENEFIT", 280, 1, TipoCampo::Testo, 0};

// The worker's declaration for the one-off indemnity of November 2022 ('X'), in the record of
// 2022. Out of the field list, so that an empty record keeps its zeros.
inline constexpr Campo DF_INDENNITA_NOVEMBRE_2022{"DF_INDENNITA_NOVEMBRE_2022", 257, 1,
                                                  TipoCampo::Testo, 0};

// The temporary increase of the family allowance (July 2021 to February 2022): the amounts INPS
// communicated for each month, as pairs of a monthly and a daily amount, the first pair for item
// 10445, the second for item 10446. July to December lie in the record of the same year (one slot
// a month from July), January and February in the record of the year before. The record of 2022
// keeps its own flag at 221 (DF_ESCLUSO_L233), where the record of 2021 holds the second pair's
// February amount. Out of the field list, so that an empty record keeps its zeros.
inline constexpr Campo DF_INCREMENTO_MENSILE{"DF_INCREMENTO_MENSILE", 5, 7, TipoCampo::Decimale,
                                             5, {}, 6, 7};
inline constexpr Campo DF_INCREMENTO_GIORNALIERO{
    "DF_INCREMENTO_GIORNALIERO", 47, 7, TipoCampo::Decimale, 5, {}, 6, 7};
inline constexpr Campo DF_SECONDO_INCREMENTO_MENSILE{
    "DF_SECONDO_INCREMENTO_MENSILE", 89, 7, TipoCampo::Decimale, 5, {}, 6, 7};
inline constexpr Campo DF_SECONDO_INCREMENTO_GIORNALIERO{
    "DF_SECONDO_INCREMENTO_GIORNALIERO", 131, 7, TipoCampo::Decimale, 5, {}, 6, 7};
inline constexpr Campo DF_INCREMENTO_MENSILE_GENNAIO{
    "DF_INCREMENTO_MENSILE_GENNAIO", 182, 7, TipoCampo::Decimale, 5, {}, 2, 7};
inline constexpr Campo DF_INCREMENTO_GIORNALIERO_GENNAIO{
    "DF_INCREMENTO_GIORNALIERO_GENNAIO", 196, 7, TipoCampo::Decimale, 5, {}, 2, 7};
inline constexpr Campo DF_SECONDO_INCREMENTO_MENSILE_GENNAIO{
    "DF_SECONDO_INCREMENTO_MENSILE_GENNAIO", 210, 7, TipoCampo::Decimale, 5, "DF_ESCLUSO_L233", 2,
    7};
inline constexpr Campo DF_SECONDO_INCREMENTO_GIORNALIERO_GENNAIO{
    "DF_SECONDO_INCREMENTO_GIORNALIERO_GENNAIO", 224, 7, TipoCampo::Decimale, 5, {}, 2, 7};

// The children the increase counts for a qualification without INPS amounts; 0 lets the family
// members of the tax deductions decide. Out of the field list, as the pairs.
inline constexpr Campo DF_FIGLI_INCREMENTO{"DF_FIGLI_INCREMENTO", 173, 2, TipoCampo::Intero, 0};

// The employee's own way of taking the gross pay of a leave statement, in place of the indemnity
// table's when not blank.
inline constexpr Campo DF_METODO_PROSPETTO_CONGEDO{"DF_METODO_PROSPETTO_CONGEDO", 279, 1,
                                                   TipoCampo::Testo, 0};

}  // namespace kal::pds::dipf
