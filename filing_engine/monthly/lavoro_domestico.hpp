#pragma once
// The domestic-work periods a worker's 'D' week-data record declares: each line of the company's
// domestic-work archive ("domi") paid by the payslip carries the period of the work (first and last
// day) and its reference date. A line counts when both days are set and its reference date lies
// before the declaration month and not before the employee's hiring; the 'D' record keeps the
// earliest reference date and adds up the payslip's contribution base.

#include <cstdint>

namespace kal::filing {

// Offsets of a "domi" line: first and last day of the period, reference date (4-byte dates).
constexpr int DOMI_INIZIO_PERIODO = 206;
constexpr int DOMI_FINE_PERIODO = 210;
constexpr int DOMI_DATA_RIFERIMENTO = 214;

struct PeriodoDomestico {
    int32_t inizio = 0;
    int32_t fine = 0;
    int32_t riferimento = 0;
};

// The period of the domestic-work line `domi`. 0 when it is usable (first and last day both set),
// 1 otherwise.
int fnLeggiPeriodoDomestico(const char* domi, PeriodoDomestico& periodo);

// 1 when the period's reference date is set, before `primoGiornoMese` (the first day of the
// declaration month) and not before `assunzione` (the employee's hiring date, 0 = none); else 0.
int fnPeriodoDomesticoDaDichiarare(const PeriodoDomestico& periodo, int32_t primoGiornoMese,
                                   int32_t assunzione);

// Takes a counted period into the 'D' record `teleR`: its date (99) becomes the period's
// reference date when empty or later, and the payslip's contribution base (698) is added to its
// amount (103). 0 done; 1 when the amount no longer fits its field (the field is left as it was).
int sbAccumulaPeriodoDomestico(char* teleR, const PeriodoDomestico& periodo, const char* busta);

}  // namespace kal::filing
