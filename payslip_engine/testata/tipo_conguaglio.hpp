#pragma once
// The kind of year-end tax adjustment a payslip makes ('S' the base deduction of the No Tax Area
// goes by the days, 'N' it does not, blank not decided), decided once and kept in the payslip.

namespace kal::payslip {

struct CalcoloBustaContext;

// Decides and stores the kind of the payslip `busta`: 0, or the numeric sheet reader's code when
// the sheet cannot be read (the kind then stays blank).
int fnDeterminaFlagTipoConguaglio(CalcoloBustaContext* ctx, char* busta);

// Payslip-walk visitor: a payslip that carries the tax adjustment gives its kind to `tipo` (a
// char); 1 to go on.
int fnLeggiTipoConguaglioBusta(char* busta, void* tipo);

}  // namespace kal::payslip
