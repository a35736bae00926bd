#pragma once
// The sample company of the sample installation: company 0001, a small engineering company in
// Rome with one INPS position, its sender master record, its operating unit, and three clerks
// with their payslips of March 2024 (one full time, one part time, one leaving in the month).

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

// The sample company as the installation holds it: the payslips of its full-time and part-time
// clerks are left to the payslip engine (computed once the payroll tables are written); the
// leaver's termination payslip, with its severance accruals, is written by the builder.
generatore::Azienda aziendaInstallazione();

}  // namespace kal::strumenti
