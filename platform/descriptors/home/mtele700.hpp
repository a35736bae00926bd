#pragma once
// mtele700: the run's queue of hiring-exemption payslips in the "HOME" folder, with mtele's record
// size: one record per queued payslip of a worker declaration record, finalised at the end of the
// run. Its only index (duplicates allowed) runs by type, year, month, worker and progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::mtele700 {

// The worker's declaration-record key, copied from the mtele record: type, month, year, INPS
// position, worker, progressive.
inline constexpr Campo M7_TIPO{"M7_TIPO", 0, 2, TipoCampo::Testo, 0};
inline constexpr Campo M7_MESE{"M7_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo M7_ANNO{"M7_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo M7_POSIZIONE{"M7_POSIZIONE", 6, 10, TipoCampo::Testo, 0};
inline constexpr Campo M7_LAVORATORE{"M7_LAVORATORE", 16, 16, TipoCampo::Testo, 0};
inline constexpr Campo M7_PROGRESSIVO{"M7_PROGRESSIVO", 32, 2, TipoCampo::Intero, 0};
// The declaration record's qualification code.
inline constexpr Campo M7_QUALIFICA{"M7_QUALIFICA", 34, 2, TipoCampo::Intero, 0};
// The key of the queued payslip (10 characters).
inline constexpr Campo M7_BUSTA{"M7_BUSTA", 36, 10, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {M7_TIPO,
                                  M7_MESE,
                                  M7_ANNO,
                                  M7_POSIZIONE,
                                  M7_LAVORATORE,
                                  M7_PROGRESSIVO,
                                  M7_QUALIFICA,
                                  M7_BUSTA};

inline constexpr ParteChiave indiceLavoratore[] = {parteTesto(0, 2), parteIntero(4), parteIntero(2),
                                                   parteTesto(16, 16), parteIntero(32)};
inline constexpr Chiave chiavi[] = {{true, indiceLavoratore}};

inline constexpr Tracciato tracciato{"mtele700", 2048, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::mtele700
