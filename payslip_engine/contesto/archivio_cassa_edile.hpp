#pragma once
// The name of the archive of the building workers' fund (Cassa Edile) tables, read from the
// calculation context up: it sits here, in the context's folder, so that every stage's readers
// name the same archive.

namespace kal::payslip {

inline constexpr const char* ARCHIVIO_TABELLA_CASSA_EDILE = "/usr/pag/base/tabcae";

}  // namespace kal::payslip
