#pragma once
// tcosol: the contribution-rate records of the payroll area, "/usr/pag/base/tcosol": the record
// kind 'A' at 0 and the rate record's number (2-byte integer) at 1. A rate record names the DM10
// code of a contribution, its rate and the months in which it is paid.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tcosol {

inline constexpr Campo TS_TIPO{"TS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_CODICE{"TS_CODICE", 1, 2, TipoCampo::Intero, 0};
// 1 = the rate applies to the payslip's contribution base.
inline constexpr Campo TS_SU_IMPONIBILE{"TS_SU_IMPONIBILE", 53, 2, TipoCampo::Intero, 0};
inline constexpr Campo TS_CODICE_DM10{"TS_CODICE_DM10", 61, 4, TipoCampo::Testo, 0};
inline constexpr Campo TS_ALIQUOTA{"TS_ALIQUOTA", 65, 7, TipoCampo::Decimale, 5};
// '1' monthly, '2' quarterly, '3' four-monthly, '4' half-yearly, '5' yearly.
inline constexpr Campo TS_PERIODICITA{"TS_PERIODICITA", 72, 1, TipoCampo::Testo, 0};
inline constexpr Campo TS_MESE_VERSAMENTO{
    "TS_MESE_VERSAMENTO", 73, 2, TipoCampo::Intero, 0, "", 4, 2};
inline constexpr Campo TS_CODICE_DM10_2{"TS_CODICE_DM10_2", 146, 4, TipoCampo::Testo, 0};
inline constexpr Campo TS_ALIQUOTA_2{"TS_ALIQUOTA_2", 165, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {
    TS_TIPO,        TS_CODICE,          TS_SU_IMPONIBILE, TS_CODICE_DM10, TS_ALIQUOTA,
    TS_PERIODICITA, TS_MESE_VERSAMENTO, TS_CODICE_DM10_2, TS_ALIQUOTA_2};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tcosol", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tcosol
