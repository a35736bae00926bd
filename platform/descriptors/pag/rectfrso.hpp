#pragma once
// rectfrso: the company's recoveries of severance-pay (TFR) quotas of workers under a solidarity
// contract, "/usr/pag/<company>/rectfrso", one record 'A' per worker, month and recovery, written
// by the payroll's solidarity recovery.
// Key 0: 'A' and six 2-byte integers (the employee's code is the fifth, at 9). Keys 1 and 2
// (duplicates allowed): year, month and employee, the order in which a worker's recoveries of a
// month are read.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::rectfrso {

inline constexpr Campo RS_TIPO{"RS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo RS_CHIAVE_1{"RS_CHIAVE_1", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_CHIAVE_3{"RS_CHIAVE_3", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_CHIAVE_5{"RS_CHIAVE_5", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_CHIAVE_7{"RS_CHIAVE_7", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_DIPENDENTE{"RS_DIPENDENTE", 9, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_CHIAVE_11{"RS_CHIAVE_11", 11, 2, TipoCampo::Intero, 0};
// The month of the declaration that takes the recovery.
inline constexpr Campo RS_ANNO{"RS_ANNO", 83, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_MESE{"RS_MESE", 85, 2, TipoCampo::Intero, 0};
inline constexpr Campo RS_IMPORTO{"RS_IMPORTO", 87, 7, TipoCampo::Decimale, 2};
// 'X' for a recovery of the quota accrued after 24 September 2015 (the second code of the
// solidarity table), anything else for the earlier quota.
inline constexpr Campo RS_TIPO_QUOTA{"RS_TIPO_QUOTA", 274, 1, TipoCampo::Testo, 0};
// The authorisation of the solidarity event: number and date.
inline constexpr Campo RS_AUTORIZZAZIONE{"RS_AUTORIZZAZIONE", 275, 15, TipoCampo::Testo, 0};
inline constexpr Campo RS_DATA_AUTORIZZAZIONE{"RS_DATA_AUTORIZZAZIONE", 290, 4, TipoCampo::Data, 0};
inline constexpr Campo RS_POSIZIONE{"RS_POSIZIONE", 294, 2, TipoCampo::Intero, 0};
// The solidarity-contract table ("/usr/pag/base/tabe", kind 'S') that names the DM10 codes.
inline constexpr Campo RS_TABELLA{"RS_TABELLA", 298, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {RS_TIPO,
                                  RS_CHIAVE_1,
                                  RS_CHIAVE_3,
                                  RS_CHIAVE_5,
                                  RS_CHIAVE_7,
                                  RS_DIPENDENTE,
                                  RS_CHIAVE_11,
                                  RS_ANNO,
                                  RS_MESE,
                                  RS_IMPORTO,
                                  RS_TIPO_QUOTA,
                                  RS_AUTORIZZAZIONE,
                                  RS_DATA_AUTORIZZAZIONE,
                                  RS_POSIZIONE,
                                  RS_TABELLA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5),   parteIntero(7), parteIntero(9),
                                          parteIntero(11)};
inline constexpr ParteChiave chiavePeriodo[] = {parteIntero(83), parteIntero(85), parteIntero(9)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiavePeriodo}, {true, chiavePeriodo}};

inline constexpr Tracciato tracciato{"rectfrso", 512, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::rectfrso
