#pragma once
// ripres: the employees' timetable resumptions of the company's payroll folder,
// "/usr/pag/<company>/ripres": one record per employee and month that changes the timetable,
// keyed by 'R', year, month and employee.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ripres {

inline constexpr Campo RP_TIPO{"RP_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo RP_ANNO{"RP_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo RP_MESE{"RP_MESE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo RP_DIPENDENTE{"RP_DIPENDENTE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo RP_CODICE_ORARIO{"RP_CODICE_ORARIO", 7, 2, TipoCampo::Intero, 0};
// The hours the employee worked in the month, for companies that take them from the resumptions.
inline constexpr Campo RP_ORE_LAVORATE{"RP_ORE_LAVORATE", 23, 7, TipoCampo::Decimale, 5};
// The date from which the resumed timetable applies.
inline constexpr Campo RP_DATA_358{"RP_DATA_358", 358, 4, TipoCampo::Data, 0};
// The month's periodic events, 31 entries of 8 bytes from 40: the first day (day of the month;
// 0 ends the table), the last day (a date, possibly in a later month) and the event code.
inline constexpr int EVENTI_PERIODICI = 31;
inline constexpr Campo RP_EVP_INIZIO{"RP_EVP_INIZIO",  40, 2, TipoCampo::Intero, 0, "",
                                     EVENTI_PERIODICI, 8};
inline constexpr Campo RP_EVP_FINE{"RP_EVP_FINE",    42, 4, TipoCampo::Data, 0, "",
                                   EVENTI_PERIODICI, 8};
inline constexpr Campo RP_EVP_CODICE{"RP_EVP_CODICE",  46, 2, TipoCampo::Intero, 0, "",
                                     EVENTI_PERIODICI, 8};

inline constexpr Campo campi[] = {RP_TIPO,          RP_ANNO,         RP_MESE,     RP_DIPENDENTE,
                                  RP_CODICE_ORARIO, RP_ORE_LAVORATE, RP_DATA_358, RP_EVP_INIZIO,
                                  RP_EVP_FINE,      RP_EVP_CODICE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"ripres", 512, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// The end-of-employment type entered with the date at 358 ('4' death). Outside the field list.
inline constexpr Campo RP_TIPO_CESSAZIONE{"RP_TIPO_CESSAZIONE", 362, 1, TipoCampo::Testo, 0};
// The leave of absence the attendance module recorded for the month: its first and last day and
// its note. Outside the field list.
inline constexpr Campo RP_INIZIO_ASPETTATIVA{"RP_INIZIO_ASPETTATIVA", 417, 4, TipoCampo::Data, 0};
inline constexpr Campo RP_FINE_ASPETTATIVA{"RP_FINE_ASPETTATIVA", 421, 4, TipoCampo::Data, 0};
inline constexpr Campo RP_NOTE_ASPETTATIVA{"RP_NOTE_ASPETTATIVA", 425, 15, TipoCampo::Testo, 0};
}  // namespace kal::pds::ripres
