#pragma once
// The sample installation's 2024 income-tax deductions, on the 2024 record of the deduction table.

namespace kal::strumenti {

// The pay-item code of the supplementary treatment of D.L. 3/2020 paid with the net.
inline constexpr int CODICE_TRATTAMENTO_INTEGRATIVO = 700;

// Writes the 2024 employee work deduction, the spouse, children and other-dependant deductions
// and the supplementary treatment into the table's 2024 record 'I' (written with the income
// brackets before), and adds the treatment's pay item and its personalisation to the item tables.
// 0 done, 1 when a table or the 2024 record cannot be read or written.
int scriviDetrazioni2024();

}  // namespace kal::strumenti
