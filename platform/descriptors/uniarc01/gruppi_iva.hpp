#pragma once
// Layout 31 of "UniArc01": the VAT group memberships, archive "<data root>/Base/UniGru" of the
// installation: for a subject of the unified register (its code) one record per membership with
// the group's VAT number and name, the entry date and the exit date (the first day outside the
// group; none while open-ended). Keys: 0 kind, subject, progressive; 1 kind, subject, entry date;
// 2 kind, group VAT number, entry date, subject.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::gruppi_iva {

inline constexpr int LAYOUT = 31;
inline constexpr Campo UNIGRUTIPORECOR{"UNIGRUTIPORECOR", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo UNIGRUCODICEANA{"UNIGRUCODICEANA", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo UNIGRUPROGRESSI{"UNIGRUPROGRESSI", 5, 4, TipoCampo::Long, 0};
inline constexpr Campo UNIGRUDATAINGRE{"UNIGRUDATAINGRE", 9, 4, TipoCampo::Data, 0};
inline constexpr Campo UNIGRUDATAUSCIT{"UNIGRUDATAUSCIT", 13, 4, TipoCampo::Data, 0};
inline constexpr Campo UNIGRUPARTIVAGR{"UNIGRUPARTIVAGR", 17, 11, TipoCampo::Testo, 0};
inline constexpr Campo UNIGRUDENOMGRUP{"UNIGRUDENOMGRUP", 28, 60, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {UNIGRUTIPORECOR, UNIGRUCODICEANA, UNIGRUPROGRESSI,
                                  UNIGRUDATAINGRE, UNIGRUDATAUSCIT, UNIGRUPARTIVAGR,
                                  UNIGRUDENOMGRUP};
inline constexpr ParteChiave tipo = parteTesto(UNIGRUTIPORECOR.offset, UNIGRUTIPORECOR.lunghezza);
inline constexpr ParteChiave chiave0[] = {tipo, parteLong(UNIGRUCODICEANA.offset),
                                          parteLong(UNIGRUPROGRESSI.offset)};
inline constexpr ParteChiave chiave1[] = {tipo, parteLong(UNIGRUCODICEANA.offset),
                                          parteData(UNIGRUDATAINGRE.offset)};
inline constexpr ParteChiave chiave2[] = {
    tipo, parteTesto(UNIGRUPARTIVAGR.offset, UNIGRUPARTIVAGR.lunghezza),
    parteData(UNIGRUDATAINGRE.offset), parteLong(UNIGRUCODICEANA.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2}};
inline constexpr Tracciato tracciato{"UniGru", 128, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::gruppi_iva
