#pragma once
// inpsmob: the instalments of the mobility contribution that a company owes for an INPS position,
// "/usr/pag/base/inpsmob", one record 'A' per company, position, declaration month and
// progressive. The monthly declaration takes the instalments of its month and those of earlier
// months that no declaration has taken yet, and marks each with the declaration that took it.
// Key 0: 'A', company, position number, year and month of the declaration that owes the
// instalment, progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::inpsmob {

inline constexpr Campo IM_TIPO{"IM_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo IM_DITTA{"IM_DITTA", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo IM_POSIZIONE{"IM_POSIZIONE", 3, 2, TipoCampo::Intero, 0};
// The declaration month that owes the instalment.
inline constexpr Campo IM_ANNO{"IM_ANNO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo IM_MESE{"IM_MESE", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo IM_PROGRESSIVO{"IM_PROGRESSIVO", 9, 2, TipoCampo::Intero, 0};
// The month the instalment refers to: another month than the one that owes it makes it arrears.
inline constexpr Campo IM_ANNO_RIFERIMENTO{"IM_ANNO_RIFERIMENTO", 11, 2, TipoCampo::Intero, 0};
inline constexpr Campo IM_MESE_RIFERIMENTO{"IM_MESE_RIFERIMENTO", 13, 2, TipoCampo::Intero, 0};
inline constexpr Campo IM_IMPORTO{"IM_IMPORTO", 15, 7, TipoCampo::Decimale, 2};
// 'S' once a declaration has taken the instalment, with that declaration's month.
inline constexpr Campo IM_USATO{"IM_USATO", 22, 1, TipoCampo::Testo, 0};
inline constexpr Campo IM_ANNO_USO{"IM_ANNO_USO", 23, 2, TipoCampo::Intero, 0};
inline constexpr Campo IM_MESE_USO{"IM_MESE_USO", 25, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {
    IM_TIPO,    IM_DITTA,       IM_POSIZIONE,        IM_ANNO,
    IM_MESE,    IM_PROGRESSIVO, IM_ANNO_RIFERIMENTO, IM_MESE_RIFERIMENTO,
    IM_IMPORTO, IM_USATO,       IM_ANNO_USO,         IM_MESE_USO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5),   parteIntero(7), parteIntero(9)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"inpsmob", 256, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::inpsmob
