#pragma once
// busconfs: the solidarity-fund contribution detail of a payslip (a letter chosen by the caller and
// the payslip key, then a progressive), in the company's payroll folder
// "/usr/pag/<company>/busconfs". Key 0: the letter, the payslip key and the progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::busconfs {

inline constexpr Campo BF_TIPO{"BF_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BF_ANNO{"BF_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_DIPENDENTE{"BF_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_MESE{"BF_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_GENERE{"BF_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo BF_NUMERO{"BF_NUMERO", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo BF_PROGRESSIVO{"BF_PROGRESSIVO", 10, 2, TipoCampo::Intero, 0};
// Cleared when a search begins on another key.
inline constexpr Campo BF_56{"BF_56", 56, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {BF_TIPO,   BF_ANNO,   BF_DIPENDENTE,  BF_MESE,
                                  BF_GENERE, BF_NUMERO, BF_PROGRESSIVO, BF_56};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"busconfs", 1024, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::busconfs
