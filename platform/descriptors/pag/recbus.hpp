#pragma once
// recbus: the recoveries of the payroll services, "/usr/pag/<company>/recbus": an amount a
// payslip paid and a later payslip takes back, one record per recovery of a payslip. The key is
// the record kind ('A'), the employee, the year and month, the payslip kind and number of the
// payslip the recovery belongs to, then a progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::recbus {

inline constexpr Campo RB_TIPO{"RB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo RB_DIPENDENTE{"RB_DIPENDENTE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo RB_ANNO{"RB_ANNO", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo RB_MESE{"RB_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo RB_GENERE{"RB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo RB_NUMERO{"RB_NUMERO", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo RB_PROGRESSIVO{"RB_PROGRESSIVO", 10, 2, TipoCampo::Intero, 0};
// 'S' while the recovery is in force, blank once it is settled.
inline constexpr Campo RB_IN_CORSO{"RB_IN_CORSO", 12, 1, TipoCampo::Testo, 0};
// The amount to recover.
inline constexpr Campo RB_IMPORTO{"RB_IMPORTO", 13, 7, TipoCampo::Decimale, 5};
// The kind of the recovery; 'L' a recovery of the employee's earlier months.
inline constexpr Campo RB_TIPO_RECUPERO{"RB_TIPO_RECUPERO", 128, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {RB_TIPO,    RB_DIPENDENTE,   RB_ANNO,        RB_MESE,
                                  RB_GENERE,  RB_NUMERO,       RB_PROGRESSIVO, RB_IN_CORSO,
                                  RB_IMPORTO, RB_TIPO_RECUPERO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"recbus", 256, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::recbus
