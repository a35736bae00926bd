#pragma once
// scadip: the employee deadlines of a company ("/usr/lav/%.4d/scadip"): changes planned for an
// employee (a new qualification, a new level, a change of any field of the master, of the
// supplementary data or of the numeric card) with the date from which they hold. The payslip of
// the period that begins on that date carries them into the employee's records and keeps the old
// value here, so that deleting that payslip can put it back.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::scadip {

// 'A', then 'P' for an employee deadline.
inline constexpr Campo SD_TIPO{"SD_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_GENERE{"SD_GENERE", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo SD_ANNO{"SD_ANNO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_DIPENDENTE{"SD_DIPENDENTE", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_PROGRESSIVO{"SD_PROGRESSIVO", 6, 2, TipoCampo::Intero, 0};
// The layout the change applies to: "PAGDIPA2" employee master, "PAGDIPA3" supplementary data,
// "PAGDIPN2" numeric card; the changed field's offset and length in that record.
inline constexpr Campo SD_TRACCIATO{"SD_TRACCIATO", 8, 8, TipoCampo::Testo, 0};
inline constexpr Campo SD_OFFSET_CAMPO{"SD_OFFSET_CAMPO", 31, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_LUNGHEZZA_CAMPO{"SD_LUNGHEZZA_CAMPO", 35, 2, TipoCampo::Intero, 0};
inline constexpr Campo SD_DATA{"SD_DATA", 37, 4, TipoCampo::Data, 0};
// The new value, and the old one saved when the change is applied.
inline constexpr Campo SD_NUOVO_VALORE{"SD_NUOVO_VALORE", 41, 50, TipoCampo::Testo, 0};
inline constexpr Campo SD_VECCHIO_VALORE{"SD_VECCHIO_VALORE", 91, 50, TipoCampo::Testo, 0};
// The same values for a change of the qualification date (date and level progressive), of the
// qualification code, and the old pay kind saved beside a qualification or a 1452 flag change.
inline constexpr Campo SD_NUOVA_DATA{"SD_NUOVA_DATA", 41, 4, TipoCampo::Data, 0, "SD_NUOVO_VALORE"};
inline constexpr Campo SD_NUOVO_PROGRESSIVO{"SD_NUOVO_PROGRESSIVO", 45, 2,
                                            TipoCampo::Intero,      0,  "SD_NUOVO_VALORE"};
inline constexpr Campo SD_NUOVA_QUALIFICA{"SD_NUOVA_QUALIFICA", 41, 2,
                                          TipoCampo::Intero,    0,  "SD_NUOVO_VALORE"};
inline constexpr Campo SD_VECCHIA_DATA{"SD_VECCHIA_DATA", 91, 4,
                                       TipoCampo::Data,   0,  "SD_VECCHIO_VALORE"};
inline constexpr Campo SD_VECCHIO_PROGRESSIVO{"SD_VECCHIO_PROGRESSIVO", 95, 2,
                                              TipoCampo::Intero,        0,  "SD_VECCHIO_VALORE"};
inline constexpr Campo SD_VECCHIA_QUALIFICA{"SD_VECCHIA_QUALIFICA", 91, 2,
                                            TipoCampo::Intero,      0,  "SD_VECCHIO_VALORE"};
inline constexpr Campo SD_VECCHIO_TIPO_PAGA_1452{
    "SD_VECCHIO_TIPO_PAGA_1452", 92, 1, TipoCampo::Testo, 0, "SD_VECCHIO_VALORE"};
inline constexpr Campo SD_VECCHIO_TIPO_PAGA{"SD_VECCHIO_TIPO_PAGA", 93, 1,
                                            TipoCampo::Testo,       0,  "SD_VECCHIO_VALORE"};
// The key of the payslip that applied the change ('B', year, employee, month, kind, number);
// the deadline is pending while its year or month is 0.
inline constexpr Campo SD_CHIAVE_BUSTA{"SD_CHIAVE_BUSTA", 141, 10, TipoCampo::Testo, 0};
inline constexpr Campo SD_BUSTA_ANNO{"SD_BUSTA_ANNO",   142, 2,
                                     TipoCampo::Intero, 0,   "SD_CHIAVE_BUSTA"};
inline constexpr Campo SD_BUSTA_MESE{"SD_BUSTA_MESE",   146, 2,
                                     TipoCampo::Intero, 0,   "SD_CHIAVE_BUSTA"};
inline constexpr Campo SD_DESCRIZIONE{"SD_DESCRIZIONE", 151, 50, TipoCampo::Testo, 0};

// The values' redefinitions and the applying payslip's key stay out of the field list, so that an
// empty deadline keeps zeros there: a deadline is pending while that key's year or month is 0.
inline constexpr Campo campi[] = {SD_TIPO,         SD_GENERE,          SD_ANNO,
                                  SD_DIPENDENTE,   SD_PROGRESSIVO,     SD_TRACCIATO,
                                  SD_OFFSET_CAMPO, SD_LUNGHEZZA_CAMPO, SD_DATA,
                                  SD_NUOVO_VALORE, SD_VECCHIO_VALORE,  SD_DESCRIZIONE};

// Key 0 by progressive; key 1 by year, employee and date; key 2 by year, employee and the key of
// the payslip that applied the deadline.
inline constexpr ParteChiave chiave0[] = {parteTesto(0, 2), parteIntero(2), parteIntero(4),
                                          parteIntero(6)};
inline constexpr ParteChiave chiave1[] = {parteTesto(0, 2), parteIntero(2), parteIntero(4),
                                          parteData(37), parteIntero(6)};
inline constexpr ParteChiave chiave2[] = {parteTesto(0, 2), parteIntero(2), parteIntero(4),
                                          parteTesto(141, 10), parteIntero(6)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}, {false, chiave2}};
inline constexpr int CHIAVE_DATA = 1;
inline constexpr int CHIAVE_BUSTA = 2;

inline constexpr Tracciato tracciato{"scadip", 256, campi, chiavi, 0, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::scadip
