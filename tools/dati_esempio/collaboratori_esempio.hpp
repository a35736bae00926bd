#pragma once
// The collaborators' payroll of the sample company 0001: a director (co.co.co.) without other
// cover and a sports collaborator, with their contracts of 2024, and the collaborators' tables of
// 2024 (the company record, the separate management's contribution codes, the general table with
// the year's ceiling).

namespace kal::strumenti {

// 0 written, 1 on failure.
int scriviCollaboratori2024();

}  // namespace kal::strumenti
