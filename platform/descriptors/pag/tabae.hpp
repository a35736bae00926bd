#pragma once
// tabae: the sector table of the payroll area, "/usr/pag/base/tabae": the record kind at 0 ('A'
// the sector's bodies, 'B' its rate records) and the sector code (2-byte integer) at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabae {

inline constexpr Campo TB_TIPO{"TB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TB_SETTORE{"TB_SETTORE", 1, 2, TipoCampo::Intero, 0};
// The description of each of the twelve bodies of the sector.
inline constexpr Campo TB_DESCRIZIONE_ENTE{
    "TB_DESCRIZIONE_ENTE", 63, 15, TipoCampo::Testo, 0, "", 12, 15};
// The twelve bodies of the sector: DM10 code, rate per cent, code for the body-code remapping.
inline constexpr Campo TB_CODICE_ENTE{"TB_CODICE_ENTE", 243, 4, TipoCampo::Testo, 0, "", 12, 4};
inline constexpr Campo TB_ALIQUOTA_ENTE{
    "TB_ALIQUOTA_ENTE", 291, 7, TipoCampo::Decimale, 5, "", 12, 7};
// The worker's share of each body's rate, one per body code from 459.
inline constexpr Campo TB_ALIQUOTA_LAVORATORE{
    "TB_ALIQUOTA_LAVORATORE", 375, 7, TipoCampo::Decimale, 5, "", 12, 7};
inline constexpr Campo TB_CODICE_ENTE_MAPPATO{
    "TB_CODICE_ENTE_MAPPATO", 459, 4, TipoCampo::Testo, 0, "", 12, 4};
// The eight rate records (tcosol) of the sector; 0 = none.
inline constexpr Campo TB_ALIQUOTA_TCOSOL{
    "TB_ALIQUOTA_TCOSOL", 795, 2, TipoCampo::Intero, 0, "", 8, 2};

inline constexpr Campo campi[] = {TB_TIPO,
                                  TB_SETTORE,
                                  TB_DESCRIZIONE_ENTE,
                                  TB_CODICE_ENTE,
                                  TB_ALIQUOTA_ENTE,
                                  TB_CODICE_ENTE_MAPPATO,
                                  TB_ALIQUOTA_LAVORATORE,
                                  TB_ALIQUOTA_TCOSOL};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabae", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabae
