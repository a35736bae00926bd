#pragma once
// The entertainment category of the declaration ("SC", "SY", "SR", "SX", "ST", "SZ", "SI") that a
// collaborator's payroll category (master record) maps to.

namespace kal::labor {

// Writes the two characters of the category of the collaborator's master record into
// `categoria`: blanks when his payroll category maps to none.
void sbCategoriaEnpalsDaQualifica(const char* collaboratore, char* categoria);

}  // namespace kal::labor
