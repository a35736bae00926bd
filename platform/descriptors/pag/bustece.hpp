#pragma once
// bustece: the building-fund data of each payslip
// ('F' and bytes 1 to 9 of the payslip key), 4096-byte records, in the company's payroll folder
// "/usr/pag/<company>/bustece". Key 0: the letter and the payslip key.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::bustece {

inline constexpr Campo BE_TIPO{"BE_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BE_ANNO{"BE_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BE_DIPENDENTE{"BE_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo BE_MESE{"BE_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo BE_GENERE{"BE_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo BE_NUMERO{"BE_NUMERO", 8, 2, TipoCampo::Intero, 0};

// Building-fund data ('F'): blank or zero while the rows were never computed under the new
// calculation. Kept out of campi[] so that the empty record keeps the byte zero.
inline constexpr Campo BE_NUOVO_CALCOLO{"BE_NUOVO_CALCOLO", 1781, 1, TipoCampo::Testo, 0};

// The payslip's two site codes (payslip 112 and 114), copied on registration under the new
// building-fund calculation.
inline constexpr Campo BE_CENTRO_COSTO{"BE_CENTRO_COSTO", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo BE_SOTTOCENTRO_COSTO{"BE_SOTTOCENTRO_COSTO", 14, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {BE_TIPO,
                                  BE_ANNO,
                                  BE_DIPENDENTE,
                                  BE_MESE,
                                  BE_GENERE,
                                  BE_NUMERO,
                                  // Site codes of the payslip.
                                  BE_CENTRO_COSTO,
                                  BE_SOTTOCENTRO_COSTO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"bustece", 4096, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::bustece
