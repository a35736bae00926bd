#pragma once
// calendario_contributi: the 2,048-byte calendar record the host hands over with a collaborator's
// payslip to work out the month's contribution days: up to twenty suspension periods (a period
// counts when both its dates are set) and, written back, the month's day calendar and its
// contribution days, one character a day from the 1st.
//
// giorni_lavorati: the host's record of the weekdays the collaborator works, Monday first, 'S'
// when that weekday is worked. The host's record is at least as long as its last mark; it is
// taken as 2,048 bytes like the host's other records.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_calendario_contributi {

inline constexpr int GIORNI_MESE = 31;
inline constexpr int PERIODI_SOSPENSIONE = 20;

inline constexpr Campo CC_INIZIO_SOSPENSIONE{"CC_INIZIO_SOSPENSIONE", 51, 4, TipoCampo::Data, 0, "",
                                             PERIODI_SOSPENSIONE,     4};
inline constexpr Campo CC_FINE_SOSPENSIONE{"CC_FINE_SOSPENSIONE", 131, 4, TipoCampo::Data, 0, "",
                                           PERIODI_SOSPENSIONE,   4};
// 'S' a working day of the collaborator's calendar, 'N' not.
inline constexpr Campo CC_GIORNI_CALENDARIO{"CC_GIORNI_CALENDARIO", 951, GIORNI_MESE,
                                            TipoCampo::Testo, 0};
// 'X' a contribution day, '0' not, blank past the month's last day.
inline constexpr Campo CC_GIORNI_CONTRIBUITI{"CC_GIORNI_CONTRIBUITI", 982, GIORNI_MESE,
                                             TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CC_INIZIO_SOSPENSIONE, CC_FINE_SOSPENSIONE, CC_GIORNI_CALENDARIO,
                                  CC_GIORNI_CONTRIBUITI};

inline constexpr Tracciato tracciato{"calendario_contributi", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_calendario_contributi

namespace kal::pds::sub_giorni_lavorati {

// The mark of weekday i (0 Monday .. 6 Sunday).
inline constexpr Campo GL_GIORNO_LAVORATO{
    "GL_GIORNO_LAVORATO", 1378, 1, TipoCampo::Testo, 0, "", 7, 1};

inline constexpr Campo campi[] = {GL_GIORNO_LAVORATO};

inline constexpr Tracciato tracciato{"giorni_lavorati", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_giorni_lavorati
