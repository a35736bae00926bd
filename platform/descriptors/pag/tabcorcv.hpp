#pragma once
// tabcorcv: the conventional pay of a building workers' fund by contract level, beside the
// contract table in "/usr/pag/base". Each record begins, like the other detail records of a
// collective agreement, with the contract key (kind '2' of the level table, contract code,
// variant, kind of worker 'N' or 'A') and the level's progressive at 5; then the code of the
// fund's conventional pay table (tabrconv) at 7 and the four conventional amounts of the level,
// the first the conventional hourly pay.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabcorcv {

inline constexpr Campo TV_TIPO{"TV_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_CONTRATTO{"TV_CONTRATTO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_VARIANTE{"TV_VARIANTE", 3, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_GENERE{"TV_GENERE", 4, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_PROGRESSIVO{"TV_PROGRESSIVO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_CODICE_CONVENZIONALE{"TV_CODICE_CONVENZIONALE", 7, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo TV_IMPORTI{"TV_IMPORTI", 9, 7, TipoCampo::Decimale, 5, "", 4, 7};

inline constexpr Campo campi[] = {TV_TIPO,   TV_CONTRATTO,   TV_VARIANTE,
                                  TV_GENERE, TV_PROGRESSIVO, TV_CODICE_CONVENZIONALE,
                                  TV_IMPORTI};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteTesto(3, 2),
                                          parteIntero(5), parteIntero(7)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabcorcv", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabcorcv
