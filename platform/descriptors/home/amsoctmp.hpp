#pragma once
// amsoctmp: the run's list, in the "HOME" folder, of the authorised wage-supplement (CIG) events
// that still need the user (recovery not requested, six-month deadline close); "amsocsoltmp"
// (the solidarity-contract events without the TFR recovery) has the same layout. 128 bytes; one
// key, no duplicates: the fields from the position to the authorisation number, in order.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::amsoctmp {

// The event's INPS position number, its integer at 254 and its type.
inline constexpr Campo LE_POSIZIONE{"LE_POSIZIONE", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo LE_254{"LE_254", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo LE_TIPO{"LE_TIPO", 4, 2, TipoCampo::Intero, 0};
// The event's period: its final dates, or the first entered ones when those are empty.
inline constexpr Campo LE_DAL{"LE_DAL", 6, 4, TipoCampo::Data, 0};
inline constexpr Campo LE_AL{"LE_AL", 10, 4, TipoCampo::Data, 0};
// The authorisation ticket, number and date, and the date of the grant provision.
inline constexpr Campo LE_TICKET{"LE_TICKET", 14, 16, TipoCampo::Testo, 0};
inline constexpr Campo LE_AUTORIZZAZIONE{"LE_AUTORIZZAZIONE", 30, 15, TipoCampo::Testo, 0};
inline constexpr Campo LE_DATA_AUTORIZZAZIONE{"LE_DATA_AUTORIZZAZIONE", 45, 4, TipoCampo::Data,
                                              0};
inline constexpr Campo LE_DATA_PROVVEDIMENTO{"LE_DATA_PROVVEDIMENTO", 49, 4, TipoCampo::Data, 0};

inline constexpr Campo campi[] = {LE_POSIZIONE,          LE_254,
                                  LE_TIPO,               LE_DAL,
                                  LE_AL,                 LE_TICKET,
                                  LE_AUTORIZZAZIONE,     LE_DATA_AUTORIZZAZIONE,
                                  LE_DATA_PROVVEDIMENTO};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2),     parteIntero(4),
                                          parteData(6),   parteData(10),      parteTesto(14, 16),
                                          parteTesto(30, 15)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"amsoctmp", 128, campi, chiavi, 0, "home"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::amsoctmp
