#pragma once
// The checks of a pay item the user enters into the payslip's grid: the item chosen (its
// definition), the days or hours of a travel item, and the amount typed. `scambio` is the entry
// exchange record of the host (2,048 bytes: the item's code, quantity, percentage and unit
// amount), `definizione` the item's definition the host chose.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The item chosen: refused (0) for a second separately taxed indemnity, for an item outside the
// separate taxation in a run that takes only those, and for the year-2000 tax refund already
// paid; an item already on the payslip is only told. The definition's percentage and unit amount
// are proposed into the exchange record. 1 accepted.
int fnControllaCodiceCausaleSub(CalcoloBustaSubContext* ctx, char* scambio,
                                const char* definizione);
// The days or hours of a travel item ("DIARI"): 0 when they are missing (told when `avvisa` is
// not 0), -1 otherwise or when the item is not found.
int fnVerificaGiorniOreCausaleSub(CalcoloBustaSubContext* ctx, const char* scambio, int avvisa);
// The amount typed, after the calculation data are loaded: the recoveries against the amount to
// recover, the surtax items against what is still due, the No Tax items capped at the payslip's
// No Tax fiscal base (the payslip marked 'M' when `segna` is not 0).
void sbVerificaImportoCausaleSub(CalcoloBustaSubContext* ctx, char* scambio, int segna);

}  // namespace kal::collab
