#pragma once
// studio: the studio personalisation, "/usr/base/studio", one record per procedure keyed by its
// 4-character code ("lav " for the declarations). Only the bytes the declaration reads are
// described: the stored records are longer, so the layout has no template of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::studio {

inline constexpr Campo ST_PROCEDURA{"ST_PROCEDURA", 0, 4, TipoCampo::Testo, 0};
// The practice's months of the 2011 recalculation, when the company's month is 0.
inline constexpr Campo ST_MESI_RICALCOLO{"ST_MESI_RICALCOLO", 6, 12, TipoCampo::Testo, 0};
inline constexpr Campo ST_MESE_RICALCOLO{"ST_MESE_RICALCOLO", 18, 2, TipoCampo::Intero, 0};
// The period from which the procedure's settings apply.
// The first year of the agricultural (former DMAG) declaration in the monthly computation; 0:
// the practice does not compute it. Out of campi[]: a record written before it keeps zero bytes.
inline constexpr Campo ST_ANNO_DMAG{"ST_ANNO_DMAG", 20, 2, TipoCampo::Intero, 0};
inline constexpr Campo ST_MESE_DECORRENZA{"ST_MESE_DECORRENZA", 22, 2, TipoCampo::Intero, 0};
inline constexpr Campo ST_ANNO_DECORRENZA{"ST_ANNO_DECORRENZA", 24, 2, TipoCampo::Intero, 0};
// The payroll procedure's record ("pagh"): 'S' sets the tax-assistance (730) credits against the
// debts before the instalments. Another reading of the payroll record's bytes, out of campi[].
inline constexpr Campo ST_COMPENSA_730{"ST_COMPENSA_730", 23, 1, TipoCampo::Testo, 0};
// 'S': the prints use the company's second (registered-office) address when it is filled.
inline constexpr Campo ST_SEDE_LEGALE{"ST_SEDE_LEGALE", 61, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {ST_PROCEDURA,
                                  ST_MESI_RICALCOLO,
                                  ST_MESE_RICALCOLO,
                                  ST_MESE_DECORRENZA,
                                  ST_SEDE_LEGALE,
                                  ST_ANNO_DECORRENZA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"studio", 62, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::studio
