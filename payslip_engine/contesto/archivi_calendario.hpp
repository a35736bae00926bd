#pragma once
// The names of the archives of the work calendars and of the timetables that name them, read from
// the calculation context up: they sit here, in the context's folder, so that every stage's readers
// name the same archives.

namespace kal::payslip {

inline constexpr const char* ARCHIVIO_CALENDA = "/usr/pag/base/calenda";
inline constexpr const char* ARCHIVIO_ORARI = "/usr/pag/base/orari";

}  // namespace kal::payslip
