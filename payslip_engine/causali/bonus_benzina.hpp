#pragma once
// The fuel bonus's limit from 2023 (items BONBEN): the bonus is free of income tax only up to
// 200.00 euro a year for the worker, counting what every position of the worker in the company
// and every company he came from by direct transfer paid him in the year. The check warns the
// user once in a calculation when the year's bonus passes the limit; up to 2022 the fuel bonus is
// handled with the fringe benefits.

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int LIMITE_BONUS_BENZINA = 200;

// The block of the payslip visitor: the company whose archives are read, the total and the area
// ("PAG").
struct BloccoBonusBenzina {
    int ditta = 0;
    core::Dec totale;
    const char* area = "PAG";
};

// 1 when the fuel bonus of the worker's year, this payslip's rows included, passes `limite`;
// 0 otherwise, also before 2023, for a payslip without a BONBEN amount and when the employee's
// numeric card cannot be read.
int fnControlloLimiteBonusBenzina(CalcoloBustaContext* ctx, const char* anagrafica,
                                  core::Dec limite, const char* area);

// Adds to `totale` the fuel bonus of the worker's other positions in the company (same tax code,
// hired not after `assunzione`), paid up to the month; 1 when such a position exists.
int fnBonusBenzinaAltrePosizioni(int ditta, const char* codiceFiscale, int dipendente, int anno,
                                 int mese, int32_t assunzione, core::Dec* totale, const char* area);
// Adds to `totale` the fuel bonus paid up to the month by the companies the worker came from by
// direct transfer. Answers 0.
int fnBonusBenzinaTrasferimenti(int ditta, const char* codiceFiscale, int dipendente, int anno,
                                int mese, int32_t assunzione, core::Dec* totale, const char* area);
// The two above, their answers summed.
int fnBonusBenzinaAltriRapporti(int ditta, const char* codiceFiscale, int dipendente, int anno,
                                int mese, int32_t assunzione, core::Dec* totale, const char* area);

// Payslip visitor of the three scans: adds the BONBEN items of a payslip of 2023 or later to the
// block's total. Answers 1.
int fnSommaBonusBenzinaBusta(char* busta, void* blocco);

// After an item is entered or changed: on a payslip of 2023 or later that carries a BONBEN row
// and whose year's bonus passes the limit, the notice, once in the calculation.
void sbAvvisoLimiteBonusBenzina(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
