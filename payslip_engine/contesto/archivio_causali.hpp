#pragma once
// The name of the archive of the pay-item definitions, read from the calculation context up: it
// sits here, in the context's folder, so that every stage's readers name the same archive.

namespace kal::payslip {

inline constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";

}  // namespace kal::payslip
