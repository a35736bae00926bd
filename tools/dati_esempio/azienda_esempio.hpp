#pragma once
// The sample company of the sample installation: company 0001, a small engineering company in
// Rome with one INPS position, its sender master record, its operating unit, and three clerks
// with their payslips of March 2024 (one full time, one part time, one leaving in the month).

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

// The sample company as the installation holds it: every employee's payslips are left to the
// payslip engine (computed once the payroll tables are written), the leaver's year up to his
// termination payslip among them.
generatore::Azienda aziendaInstallazione();

}  // namespace kal::strumenti
