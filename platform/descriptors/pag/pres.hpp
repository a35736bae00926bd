#pragma once
// pres: the company's attendance, one record per employee and day, "/usr/pag/<company>/pres";
// key 'A', year, month, day, employee.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::pres {

inline constexpr Campo PR_TIPO{"PR_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PR_ANNO{"PR_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_MESE{"PR_MESE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_GIORNO{"PR_GIORNO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_DIPENDENTE{"PR_DIPENDENTE", 7, 2, TipoCampo::Intero, 0};
// "SAB" on the record that closes a week.
inline constexpr Campo PR_GIORNO_SETTIMANA{"PR_GIORNO_SETTIMANA", 9, 3, TipoCampo::Testo, 0};
inline constexpr Campo PR_ORE{"PR_ORE", 20, 7, TipoCampo::Decimale, 5};
// Five event slots of 12 bytes: hours, event code and a mark ("FES" a holiday slot).
inline constexpr Campo PR_ORE_EVENTO{"PR_ORE_EVENTO", 27, 7, TipoCampo::Decimale, 5, "", 5, 12};
inline constexpr Campo PR_EVENTO{"PR_EVENTO", 34, 2, TipoCampo::Intero, 0, "", 5, 12};
inline constexpr Campo PR_MARCA_EVENTO{"PR_MARCA_EVENTO", 36, 3, TipoCampo::Testo, 0, "", 5, 12};
// 'S' holiday, 'N' otherwise.
inline constexpr Campo PR_FESTIVO{"PR_FESTIVO", 87, 1, TipoCampo::Testo, 0};

// 'X': a day of the wage supplement.
inline constexpr Campo PR_MARCA_GIORNO{"PR_MARCA_GIORNO", 94, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {PR_TIPO,
                                  PR_ANNO,
                                  PR_MESE,
                                  PR_GIORNO,
                                  PR_DIPENDENTE,
                                  PR_GIORNO_SETTIMANA,
                                  PR_MARCA_GIORNO,
                                  PR_ORE,
                                  PR_ORE_EVENTO,
                                  PR_EVENTO,
                                  PR_MARCA_EVENTO,
                                  PR_FESTIVO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5), parteIntero(7)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"pres", 128, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// "S" on the day whose date is the employee's reference date of the month for the contract tables.
// Outside the field list.
inline constexpr Campo PR_GIORNO_RIFERIMENTO{"PR_GIORNO_RIFERIMENTO", 19, 1, TipoCampo::Testo, 0};

// The end-of-employment type entered on the day the employment ends ('4' death). Outside the
// field list.
inline constexpr Campo PR_TIPO_CESSAZIONE{"PR_TIPO_CESSAZIONE", 92, 1, TipoCampo::Testo, 0};
// 'S' on a rest day of the employee's timetable. Outside the field list.
inline constexpr Campo PR_GIORNO_RIPOSO{"PR_GIORNO_RIPOSO", 88, 1, TipoCampo::Testo, 0};
}  // namespace kal::pds::pres
