#pragma once
// The attendance of a CIG period that tells the solidarity fund's ordinary allowance apart: the
// days of the period whose attendance entries carry an "Ao" or an "Ar" code.

namespace kal::payslip {

// Reads employee `dipendente`'s attendance days from `primo` to `ultimo` (day numbers) in the
// current folder's "pres": `esito` becomes 'S' when an entry's code begins "Ao", 'T' when it
// begins "Ar" (the last such entry decides), and is left as it was otherwise. A period without
// its days reads nothing; an archive that cannot be opened is told (code 99).
void sbSegnaPresenzePeriodoCig(int dipendente, int primo, int ultimo, char* esito);

}  // namespace kal::payslip
