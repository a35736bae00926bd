#pragma once
// The warning about the collaborator's children whose age cannot be known: from March 2022 the
// children's deductions depend on the child's age (under 21 the single allowance takes their
// place), so a child needs a birth date or a tax code to be told apart.

namespace kal::collab {

// Shows one warning when the collaborator of `busta` has, among his family members of the
// payslip year in company `ditta`'s folder, a child (relationship 'P' or 'F') with neither birth
// date nor tax code. Nothing when the family archive cannot be opened.
void sbControllaDataNascitaFigliSub(int ditta, const char* busta);

}  // namespace kal::collab
