#pragma once
// caeuni: the building workers' fund declarations of the company as the unified declaration
// keeps them, in the company's payroll folder "/usr/pag/<company>/caeuni". A worker's record of
// a month is kind "D" with the year, the month, the fund's code and the employee.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::caeuni {

inline constexpr Campo CU_TIPO{"CU_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CU_ANNO{"CU_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo CU_MESE{"CU_MESE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo CU_CASSA_EDILE{"CU_CASSA_EDILE", 5, 2, TipoCampo::Intero, 0};
// Three parts of the key that the worker's record leaves at zero.
inline constexpr Campo CU_CHIAVE_7{"CU_CHIAVE_7", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo CU_CHIAVE_9{"CU_CHIAVE_9", 9, 2, TipoCampo::Intero, 0};
inline constexpr Campo CU_CHIAVE_11{"CU_CHIAVE_11", 11, 2, TipoCampo::Intero, 0};
inline constexpr Campo CU_DIPENDENTE{"CU_DIPENDENTE", 13, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {CU_TIPO,     CU_ANNO,     CU_MESE,      CU_CASSA_EDILE,
                                  CU_CHIAVE_7, CU_CHIAVE_9, CU_CHIAVE_11, CU_DIPENDENTE};

// The worker's key, the one the payslip engine reads by.
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5),   parteIntero(7), parteIntero(9),
                                          parteIntero(11),  parteIntero(13)};
inline constexpr Chiave chiavi[] = {{true, chiave0}};

inline constexpr Tracciato tracciato{"caeuni", 512, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::caeuni
