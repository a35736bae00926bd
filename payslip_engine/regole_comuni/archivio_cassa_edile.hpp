#pragma once
// The name of the archive of the building workers' fund (Cassa Edile) tables, read by every stage:
// it sits here, in the folder of the rules the stages share, so that every stage's readers name the
// same archive.

namespace kal::payslip {

inline constexpr const char* ARCHIVIO_TABELLA_CASSA_EDILE = "/usr/pag/base/tabcae";

}  // namespace kal::payslip
