#pragma once
// tcolf: the domestic-work contract table, "/usr/pag/base/tcolf", one record 'A' per year: the
// daily values of board and lodging, the days of board and lodging, and the hourly pay bands with
// their hourly contributions.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tcolf {

inline constexpr Campo TCF_TIPO{"TCF_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TCF_ANNO{"TCF_ANNO", 1, 2, TipoCampo::Intero, 0};
// The daily values of the first meal, the second meal and the lodging (the employee master's
// three board switches, in that order).
inline constexpr Campo TCF_VALORE_VITTO_ALLOGGIO{
    "TCF_VALORE_VITTO_ALLOGGIO", 3, 7, TipoCampo::Decimale, 5, "", 3, 7};
// The days of board and lodging of a month.
inline constexpr Campo TCF_GIORNI_VITTO_ALLOGGIO{"TCF_GIORNI_VITTO_ALLOGGIO", 24, 2,
                                                 TipoCampo::Intero, 0};
// Lower and upper hourly-pay limits of bands 1 to 3.
inline constexpr Campo TCF_LIMITE_INFERIORE{
    "TCF_LIMITE_INFERIORE", 26, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo TCF_LIMITE_SUPERIORE{
    "TCF_LIMITE_SUPERIORE", 54, 7, TipoCampo::Decimale, 5, "", 3, 7};
// Hourly contributions of bands 1 to 4: total and employee's share for workers with the master's
// switch, total and employee's share otherwise, the base of the additional contribution, and the
// totals with the supplementary data's switch.
inline constexpr Campo TCF_CONTRIBUTO_TOTALE_S{
    "TCF_CONTRIBUTO_TOTALE_S", 82, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo TCF_CONTRIBUTO_DIPENDENTE_S{
    "TCF_CONTRIBUTO_DIPENDENTE_S", 110, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo TCF_CONTRIBUTO_TOTALE{
    "TCF_CONTRIBUTO_TOTALE", 138, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo TCF_CONTRIBUTO_DIPENDENTE{
    "TCF_CONTRIBUTO_DIPENDENTE", 166, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo TCF_BASE_ADDIZIONALE{
    "TCF_BASE_ADDIZIONALE", 194, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo TCF_CONTRIBUTO_TOTALE_SUPPLEMENTARE_S{
    "TCF_CONTRIBUTO_TOTALE_SUPPLEMENTARE_S", 222, 7, TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo TCF_CONTRIBUTO_TOTALE_SUPPLEMENTARE{
    "TCF_CONTRIBUTO_TOTALE_SUPPLEMENTARE", 250, 7, TipoCampo::Decimale, 5, "", 4, 7};
// Unit amounts of the rows FIDALT and FIDALL/FIDALD.
inline constexpr Campo TCF_IMPORTO_FIDALT{"TCF_IMPORTO_FIDALT", 278, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TCF_IMPORTO_FIDALL{"TCF_IMPORTO_FIDALL", 285, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TCF_TIPO,
                                  TCF_ANNO,
                                  TCF_VALORE_VITTO_ALLOGGIO,
                                  TCF_GIORNI_VITTO_ALLOGGIO,
                                  TCF_LIMITE_INFERIORE,
                                  TCF_LIMITE_SUPERIORE,
                                  TCF_CONTRIBUTO_TOTALE_S,
                                  TCF_CONTRIBUTO_DIPENDENTE_S,
                                  TCF_CONTRIBUTO_TOTALE,
                                  TCF_CONTRIBUTO_DIPENDENTE,
                                  TCF_BASE_ADDIZIONALE,
                                  TCF_CONTRIBUTO_TOTALE_SUPPLEMENTARE_S,
                                  TCF_CONTRIBUTO_TOTALE_SUPPLEMENTARE,
                                  TCF_IMPORTO_FIDALT,
                                  TCF_IMPORTO_FIDALL};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tcolf", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tcolf
