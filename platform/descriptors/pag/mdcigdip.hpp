#pragma once
// mdcigdip: the employees of the company's CIG model declarations, "/usr/pag/<company>/mdcigdip":
// one record per declared event and employee, key 'D', year, month, INPS position, event number
// and employee. Only the key is read here.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::mdcigdip {

inline constexpr Campo MD_TIPO{"MD_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo MD_ANNO{"MD_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo MD_MESE{"MD_MESE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo MD_POSIZIONE{"MD_POSIZIONE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo MD_EVENTO{"MD_EVENTO", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo MD_DIPENDENTE{"MD_DIPENDENTE", 9, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {MD_TIPO,      MD_ANNO,   MD_MESE,
                                  MD_POSIZIONE, MD_EVENTO, MD_DIPENDENTE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5),   parteIntero(7), parteIntero(9)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"mdcigdip", 256, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::mdcigdip
