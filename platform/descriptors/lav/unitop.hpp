#pragma once
// unitop: the operating and productive units of the companies ('A', company, unit), in
// "/usr/lav/base/unitop"; unitop2 ("/usr/lav/base/unitop2") holds the same records with the INPS
// position the unit is registered on, which also ends its key.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::unitop {

inline constexpr Campo UOP_TR{"UOP_TR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo UOP_CODAZI{"UOP_CODAZI", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo UOP_PROGR{"UOP_PROGR", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo UOP_DESCR{"UOP_DESCR", 5, 30, TipoCampo::Testo, 0};
// 'S' when the unit is also a productive unit.
inline constexpr Campo UOP_PRODFLAG{"UOP_PRODFLAG", 1106, 1, TipoCampo::Testo, 0};
// Number of the payroll INPS position of the unit (unitop2).
inline constexpr Campo UOP2_POSINPS{"UOP2_POSINPS", 1107, 2, TipoCampo::Intero, 0};

// The six fields of the unit that a wage-supplement event of the unit carries, at the same
// offsets in the event's record (87 bytes). Outside the field list.
inline constexpr Campo UOP_DATI_EVENTO_CIG{"UOP_DATI_EVENTO_CIG", 661, 87, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {UOP_TR,    UOP_CODAZI,   UOP_PROGR,
                                  UOP_DESCR, UOP_PRODFLAG, UOP2_POSINPS};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr ParteChiave chiave0Posizione[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                                   parteIntero(1107)};
inline constexpr Chiave chiaviPosizione[] = {{false, chiave0Posizione}};

inline constexpr Tracciato tracciato{"unitop", 2048, campi, chiavi, 0, "lav/base"};
inline constexpr Tracciato tracciato2{"unitop2", 2048, campi, chiaviPosizione, 0, "lav/base"};
static_assert(tracciatoValido(tracciato));
static_assert(tracciatoValido(tracciato2));

}  // namespace kal::pds::unitop
