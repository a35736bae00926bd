#pragma once
// sospensione_covid: one Covid suspension of an INPS position as the labour services' walk of a
// company's suspensions hands it to its handler: whether it is active, its first and last month
// and the months in which it is declared. It is a caller's buffer, with no archive of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sospensione_covid {

inline constexpr Campo SC_ANNO_INIZIO{"SC_ANNO_INIZIO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo SC_MESE_INIZIO{"SC_MESE_INIZIO", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo SC_ANNO_FINE{"SC_ANNO_FINE", 9, 2, TipoCampo::Intero, 0};
inline constexpr Campo SC_MESE_FINE{"SC_MESE_FINE", 11, 2, TipoCampo::Intero, 0};
// 'S' when the suspension is active.
inline constexpr Campo SC_ATTIVA{"SC_ATTIVA", 14, 1, TipoCampo::Testo, 0};
// The months and years in which the suspension is declared, by the walk's index.
inline constexpr Campo SC_MESE_DENUNCIA{"SC_MESE_DENUNCIA", 128, 2, TipoCampo::Intero, 0, "", 6, 2};
inline constexpr Campo SC_ANNO_DENUNCIA{"SC_ANNO_DENUNCIA", 141, 2, TipoCampo::Intero, 0, "", 6, 2};

inline constexpr Campo campi[] = {SC_ANNO_INIZIO,   SC_MESE_INIZIO,   SC_ANNO_FINE,
                                  SC_MESE_FINE,     SC_ATTIVA,        SC_MESE_DENUNCIA,
                                  SC_ANNO_DENUNCIA};

// The row's length is not fixed by its readers: 256 bytes hold all its fields.
inline constexpr Tracciato tracciato{"sospensione_covid", 256, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sospensione_covid
