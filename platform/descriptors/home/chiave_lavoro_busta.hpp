#pragma once
// chiave_lavoro_busta: the head every record of a payslip's work archives begins with (busanfp,
// buscausa, busres30, busconfs, evcigbs): the payslip key taken field by field from the payslip
// record, with the archive's own letter, and the first key field of the archive, cleared when a
// key is built.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::chiave_lavoro_busta {

// "A", or the letter the archive takes (the payslip's own for busanfp, the caller's for busconfs).
inline constexpr Campo KLB_LETTERA{"KLB_LETTERA", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo KLB_ANNO{"KLB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo KLB_DIPENDENTE{"KLB_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo KLB_MESE{"KLB_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo KLB_GENERE{"KLB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo KLB_NUMERO{"KLB_NUMERO", 8, 2, TipoCampo::Intero, 0};
// The archive's first key field after the payslip key (row, progressive, CIG kind, year).
inline constexpr Campo KLB_PRIMO_CAMPO{"KLB_PRIMO_CAMPO", 10, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {KLB_LETTERA, KLB_ANNO,   KLB_DIPENDENTE, KLB_MESE,
                                  KLB_GENERE,  KLB_NUMERO, KLB_PRIMO_CAMPO};

inline constexpr Tracciato tracciato{"chiave_lavoro_busta", 12, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::chiave_lavoro_busta
