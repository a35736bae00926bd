#pragma once
// mtele402: the run's TFR-recovery work archive in the "HOME" folder, a copy of the empty
// declaration-record archive (mtele's record size and keys), one record per worker declaration
// record: the DM10 codes and amounts of the worker's TFR recoveries, the solidarity tables whose
// codes are missing and the worker's end-of-employment date. Key 0 is mtele's primary key; the
// copy adds the worker index (duplicates allowed) by type, year, month, worker and progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::mtele402 {

// The worker's declaration-record key: type, month, year, INPS position, worker, progressive.
inline constexpr Campo M4_CHIAVE_LAVORATORE{"M4_CHIAVE_LAVORATORE", 0, 34, TipoCampo::Testo, 0};
// The declaration record's qualification code.
inline constexpr Campo M4_QUALIFICA{"M4_QUALIFICA", 34, 2, TipoCampo::Intero, 0};
// The key of the payslip the recovery comes from (10 characters).
inline constexpr Campo M4_BUSTA{"M4_BUSTA", 36, 10, TipoCampo::Testo, 0};
// Ten DM10 code slots, each with its amount.
inline constexpr Campo M4_CODICE{"M4_CODICE", 46, 4, TipoCampo::Testo, 0, "", 10, 4};
inline constexpr Campo M4_IMPORTO{"M4_IMPORTO", 86, 7, TipoCampo::Decimale, 5, "", 10, 7};
inline constexpr Campo M4_DATA_CESSAZIONE{"M4_DATA_CESSAZIONE", 156, 4, TipoCampo::Data, 0};
// Ten solidarity-table numbers whose codes are missing (0 = free slot).
inline constexpr Campo M4_TABELLA{"M4_TABELLA", 160, 2, TipoCampo::Intero, 0, "", 10, 2};

inline constexpr Campo campi[] = {M4_CHIAVE_LAVORATORE, M4_QUALIFICA, M4_BUSTA,    M4_CODICE,
                                  M4_IMPORTO,           M4_DATA_CESSAZIONE, M4_TABELLA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2),  parteIntero(4),     parteIntero(2),
                                          parteTesto(6, 10), parteTesto(16, 16), parteIntero(32)};
inline constexpr ParteChiave indiceLavoratore[] = {parteTesto(0, 2), parteIntero(4), parteIntero(2),
                                                   parteTesto(16, 16), parteIntero(32)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, indiceLavoratore}};

inline constexpr Tracciato tracciato{"mtele402", 2048, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::mtele402
