#pragma once
// The worker's tele_p record of a payslip: loaded or created for the month, filled by the steps of
// the payslip in their fixed order and written back. This file also holds the steps of the record
// itself: the three event groups (notice pay and the like), the pension-related amount (pay item
// POSPEN) and the amounts of an employee's special period.
//
// Records are the caller's images: run parameters, company payroll record, employee record,
// payslip (2,048 bytes), its pay-item record, its S-archive data (4,096 bytes) and the worker's
// mtele "DC" record of the month (the worker key).

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// Loads or creates the worker's tele_p record of the month and runs the payslip's steps on it.
// 0 done (also when the payslip has no other data: then nothing is written), 1 when tele_p cannot
// be opened (shown), the blank record cannot be built, a step fails or the write fails.
int fnCompilaRecordTeleP(char* parametri, const char* recordAzienda, const char* dipendente,
                         const char* supplementari, const char* busta, int mteleHandle,
                         char* recordLavoratore, const char* causali, const char* nuovoConguaglio,
                         const char* sbuste, int mascheraModuli);

// Days from `inizio` to `fine` inclusive (day numbers) less the Sundays of the period, at most
// 312.
int fnGiorniPeriodoEvento(int32_t inizio, int32_t fine);

// The dates from `inizio` to `fine` inclusive whose weekday (1 Monday ... 7 Sunday) is
// `giornoSettimana`; 0 when a date is empty or the start is not before the end.
int fnContaGiorniSettimana(int32_t inizio, int32_t fine, int giornoSettimana);

// Adds an event into the group of its year: the amount less the part amount (never below zero)
// to the group's amount, the part amount to its part amount; the group is the first whose year is
// empty or equal (its year is set). Dates are copied when given; weeks (at most 52) and hours code
// go to the weeks fields, except for the entertainment categories (SC, SR, SI, ST, SY, SX, SZ),
// whose days and code go to the days fields. 1 done, 0 when the three groups hold other years.
int fnAggiungiGruppoEvento(char* teleP, const char* categoria, int anno, core::Dec importo,
                           core::Dec importoParte, int32_t inizio, int32_t fine, int settimane,
                           int giorni, int codiceOre);

// 1 when one of the three group amounts of the payslip's S-archive data (971, 978, 985) is not
// zero, else 0.
int fnHaGruppiEventoSArchivio(const char* sbuste);

// One notice period of the payslip into the event groups: from the item's dates and amount when
// the S-archive data hold no groups, else from each S-archive group. Sets indicator position 4
// when a group holds data. Always 0.
int sbGruppoEventoPreavviso(char* teleP, const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* busta, const char* altriDati,
                            const char* sbuste, int32_t inizio, int32_t fine, core::Dec importo);

// The notice-pay step: the PREAV item of the payslip, unless the termination reason begins with
// '4'.
void sbEventoPreavviso(char* teleP, const char* parametri, const char* dipendente,
                       const char* busta, const char* recordAzienda, const char* causali,
                       const char* altriDati, const char* sbuste);

// The pension-related amount into tele_p 113: item POSPEN for kinds 'A' and 'B', else the
// payslip's decimal at 346 + 7 x `indice`; indicator position 5 when 113 is not zero.
void sbImportoPOSPEN(char* teleP, const char* parametri, const char* dipendente, const char* busta,
                     int indice, const char* causali);

// The amounts of an employee's special period (employee dates 1903 to 1911) into tele_p 137 and
// 139; indicator position 9 when either is not zero.
void sbImportiPeriodoSpeciale(char* teleP, const char* parametri, const char* dipendente,
                              const char* busta);

}  // namespace kal::filing
