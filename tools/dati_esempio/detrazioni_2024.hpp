#pragma once
// The sample installation's 2024 income-tax deductions, on the 2024 record of the deduction table.

namespace kal::strumenti {

// Writes the 2024 employee work deduction, the spouse, children and other-dependant deductions
// into the table's 2024 record 'I' (written with the income brackets before). 0 done, 1 when
// the table or its 2024 record cannot be read or rewritten.
int scriviDetrazioni2024();

}  // namespace kal::strumenti
