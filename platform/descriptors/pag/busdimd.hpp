#pragma once
// busdimd: the monthly position data of the employees, in the company's payroll folder
// "/usr/pag/<company>/busdimd": one record per INPS position, month and employee, written by the
// base payslip, by which the average workforce of a position is counted.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::busdimd {

inline constexpr Campo BD_TIPO{"BD_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BD_POSIZIONE{"BD_POSIZIONE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BD_ANNO{"BD_ANNO", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo BD_MESE{"BD_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo BD_DIPENDENTE{"BD_DIPENDENTE", 7, 2, TipoCampo::Intero, 0};
// 'F' full time, 'P' part time (its percentage in BD_VALORE), 'I' other (its share in BD_VALORE).
inline constexpr Campo BD_GENERE{"BD_GENERE", 9, 1, TipoCampo::Testo, 0};
inline constexpr Campo BD_VALORE{"BD_VALORE", 10, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BD_COGNOME{"BD_COGNOME", 17, 25, TipoCampo::Testo, 0};
inline constexpr Campo BD_NOME{"BD_NOME", 42, 25, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {BD_TIPO,   BD_POSIZIONE, BD_ANNO,    BD_MESE, BD_DIPENDENTE,
                                  BD_GENERE, BD_VALORE,    BD_COGNOME, BD_NOME};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5), parteIntero(7)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"busdimd", 128, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::busdimd
