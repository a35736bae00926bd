#pragma once
// Layout 16 of "UniArc01": the flat-rate table, archive "<data root>/Cont/Base/TabForf" shared by
// every company: one row per year and table code with its description, the flat-rate VAT and
// income percentages (or fractions) and the operation kind the code applies to. Keys: 0 year,
// code (the years ascending); 1 code (duplicates); 2 code, year (the years descending, so that
// within one code the latest year comes first).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::tabella_forfettaria {

inline constexpr int LAYOUT = 16;
inline constexpr Campo TBFOANCONT{"TBFOANCONT", 0, 4, TipoCampo::Long, 0};
inline constexpr Campo TBFOCODTAB{"TBFOCODTAB", 4, 4, TipoCampo::Long, 0};
inline constexpr Campo TBFODESCR{"TBFODESCR", 8, 60, TipoCampo::Testo, 0};
inline constexpr Campo TBFOPERCFORIVA{"TBFOPERCFORIVA", 68, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TBFOPERCFORRED{"TBFOPERCFORRED", 75, 7, TipoCampo::Decimale, 2};
inline constexpr Campo TBFOTIPODIT{"TBFOTIPODIT", 82, 1, TipoCampo::Testo, 0};
inline constexpr Campo TBFONUMERIVA{"TBFONUMERIVA", 83, 4, TipoCampo::Long, 0};
inline constexpr Campo TBFODENOMIVA{"TBFODENOMIVA", 87, 4, TipoCampo::Long, 0};
inline constexpr Campo TBFONUMERREDD{"TBFONUMERREDD", 91, 4, TipoCampo::Long, 0};
inline constexpr Campo TBFODENOMREDD{"TBFODENOMREDD", 95, 4, TipoCampo::Long, 0};
inline constexpr Campo TBFOFLAGIVA{"TBFOFLAGIVA", 99, 1, TipoCampo::Testo, 0};
inline constexpr Campo TBFOFLAGREDDITO{"TBFOFLAGREDDITO", 100, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {TBFOANCONT,     TBFOCODTAB,    TBFODESCR,    TBFOPERCFORIVA,
                                  TBFOPERCFORRED, TBFOTIPODIT,   TBFONUMERIVA, TBFODENOMIVA,
                                  TBFONUMERREDD,  TBFODENOMREDD, TBFOFLAGIVA,  TBFOFLAGREDDITO};
inline constexpr ParteChiave chiave0[] = {parteLong(TBFOANCONT.offset),
                                          parteLong(TBFOCODTAB.offset)};
inline constexpr ParteChiave chiave1[] = {parteLong(TBFOCODTAB.offset)};
inline constexpr ParteChiave chiave2[] = {parteLong(TBFOCODTAB.offset),
                                          discendente(parteLong(TBFOANCONT.offset))};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {false, chiave2}};
inline constexpr Tracciato tracciato{"TabForf", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::tabella_forfettaria
