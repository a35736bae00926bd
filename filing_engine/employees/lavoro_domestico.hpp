#pragma once
// The domestic-work step of a payslip (pay item "LADOM"): the worker's 'D' week-data record of
// the month keeps his domestic-work periods. Every 'B' line of the company's "domi" archive paid
// by the payslip points at its delivery, which carries the period of the work (first and last
// day) and its reference date. A delivery counts when both days are set and its reference date
// lies before the declaration month and not before the employee's hiring: the 'D' record keeps
// the earliest reference date, takes the payslip's contribution base and paid days, and the
// period becomes home-work day events in the month's event table.

#include <cstdint>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

struct PeriodoDomestico {
    int32_t inizio = 0;
    int32_t fine = 0;
    int32_t riferimento = 0;
};

// The period of the delivery record `consegna`. 0 when it is usable (first and last day both
// set), 1 otherwise.
int fnDatePeriodoDomestico(const char* consegna, PeriodoDomestico& periodo);

// 1 when the period's reference date is set, before `primoGiornoMese` (the first day of the
// declaration month) and not before `assunzione` (the employee's hiring date, 0 = none); else 0.
int fnPeriodoDomesticoDaDichiarare(const PeriodoDomestico& periodo, int32_t primoGiornoMese,
                                   int32_t assunzione);

// The 'D' record's date (99) becomes the period's reference date when it is empty or later.
void sbDataPeriodoDomestico(char* teleR, const PeriodoDomestico& periodo);

// Adds the payslip's contribution base (698) to the 'D' record's amount (103). 0 done; 1 when the
// sum no longer fits its field (the field is left as it was).
int fnSommaImponibileDomestico(char* teleR, const char* busta);

// The periods of the 'B' lines of "domi" (current company folder) paid by `busta` into the 'D'
// record `teleR` and into the event table `righe`. `codiceLadom` is the payslip's LADOM item;
// `recordLavoratore` may be null. The payslip's base and, for a kind 'B' payslip whose days are
// not left out, its paid days are taken once, however many of its lines count.
// 1 when a period was added, 0 when none; -1 when the item's definition is missing, "domi"
// cannot be opened ("Errore <%d> in apertura archivio : domi", shown) or the amount overflows.
int fnPeriodiLavoroDomestico(RigaEvento* righe, const char* recordLavoratore, char* teleR,
                             const char* parametri, const char* recordAzienda,
                             const char* dipendente, const char* supplementari, const char* busta,
                             const char* altriDati, int codiceLadom, const char* causali, int anno,
                             int mese);

// The domestic-work step of the payslip. Nothing (0) when the pay-item record `causali` has no
// LADOM item or the employee has 'N' at 668. Otherwise the worker's 'D' record (from
// `recordLavoratore`, which may be null) is read from "/usr/lav/%04d/tele_r", the periods are
// added and, when one was and there is a worker record, the record is written. 0 done; 1 when
// tele_r cannot be opened or written (shown) or the period step fails.
int fnElaboraLavoroDomestico(RigheEventi righe, const char* parametri, const char* recordAzienda,
                             const char* dipendente, const char* supplementari, const char* busta,
                             const char* altriDati, const char* recordLavoratore,
                             const char* causali, int anno, int mese);

}  // namespace kal::filing
