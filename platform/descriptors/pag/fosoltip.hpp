#pragma once
// fosoltip: the solidarity-fund types of the payroll area, "/usr/pag/base/fosoltip": the record
// kind 'A' at 0 and the 2-character fund type at 1. A type divides the companies by their average
// workforce into up to three bands, each with the fund code whose rates apply. The record length
// is ours (512): the bands end at 146.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::fosoltip {

inline constexpr Campo FT_TIPO{"FT_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo FT_CODICE{"FT_CODICE", 1, 2, TipoCampo::Testo, 0};
inline constexpr Campo FT_FASCIA0_DA{"FT_FASCIA0_DA", 105, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FT_FASCIA0_A{"FT_FASCIA0_A", 112, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FT_FASCIA0_FONDO{"FT_FASCIA0_FONDO", 119, 2, TipoCampo::Intero, 0};
inline constexpr Campo FT_FASCIA1_DA{"FT_FASCIA1_DA", 121, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FT_FASCIA1_A{"FT_FASCIA1_A", 128, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FT_FASCIA1_FONDO{"FT_FASCIA1_FONDO", 135, 2, TipoCampo::Intero, 0};
inline constexpr Campo FT_FASCIA2_DA{"FT_FASCIA2_DA", 137, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FT_FASCIA2_FONDO{"FT_FASCIA2_FONDO", 144, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {
    FT_TIPO,       FT_CODICE,    FT_FASCIA0_DA,    FT_FASCIA0_A,  FT_FASCIA0_FONDO,
    FT_FASCIA1_DA, FT_FASCIA1_A, FT_FASCIA1_FONDO, FT_FASCIA2_DA, FT_FASCIA2_FONDO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteTesto(1, 2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"fosoltip", 512, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::fosoltip
