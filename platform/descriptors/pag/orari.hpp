#pragma once
// orari: the timetables of the payroll area, "/usr/pag/base/orari", keyed by 'A' and the
// timetable code. A weekly timetable gives the hours of each weekday (Monday first); a rotating
// one the hours of each day of its rotation, with the rotation's rest days marked.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::orari {

// Days of a rotation the record holds.
inline constexpr int GIORNI_TURNO = 52;

inline constexpr Campo OR_TIPO{"OR_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo OR_CODICE{"OR_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo OR_CALENDARIO{"OR_CALENDARIO", 43, 2, TipoCampo::Intero, 0};
// Hours of the extra day: the Saturday of a six-day calendar and the paid holiday without hours.
inline constexpr Campo OR_ORE_EXTRA{"OR_ORE_EXTRA", 45, 7, TipoCampo::Decimale, 5};
inline constexpr Campo OR_ORE_GIORNO{"OR_ORE_GIORNO", 52, 7, TipoCampo::Decimale, 5, "",
                                     GIORNI_TURNO,    7};
// Length of the rotation; 0 for a weekly timetable.
inline constexpr Campo OR_LUNGHEZZA_TURNO{"OR_LUNGHEZZA_TURNO", 422, 2, TipoCampo::Intero, 0};
// Not zero: the weeks of the overtime limits and bands start on the timetable's first working day.
// Outside the field list, beside the rotation's length.
inline constexpr Campo OR_SETTIMANA_DA_ORARIO{"OR_SETTIMANA_DA_ORARIO", 426, 2, TipoCampo::Intero,
                                              0};
// 'S' on the rest days of the rotation.
inline constexpr Campo OR_RIPOSO{"OR_RIPOSO", 442, 1, TipoCampo::Testo, 0, "", GIORNI_TURNO, 1};
// Not zero when the timetable counts a holiday as a day worked.
inline constexpr Campo OR_FESTIVO_LAVORATO{"OR_FESTIVO_LAVORATO", 934, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {OR_TIPO,       OR_CODICE,          OR_CALENDARIO, OR_ORE_EXTRA,
                                  OR_ORE_GIORNO, OR_LUNGHEZZA_TURNO, OR_RIPOSO, OR_FESTIVO_LAVORATO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"orari", 1024, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::orari
