#pragma once
// The sample installation's third company, a building firm: company 0003 with two site workers
// (operai edili) paid by the hour under the building industry's national contract and enrolled
// in the province's building workers' fund (Cassa Edile), whose March 2024 payslips are left to
// the payslip engine.

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

// The company as the installation holds it.
generatore::Azienda aziendaEdile();

// The fund table of the company's site workers.
inline constexpr int TABELLA_CASSA_EDILE_ROMA = 58;

// Writes the company into the installation made current, after the other companies: its master
// records and folders, its qualification of site workers and the building contract. 0 done, 1 on
// failure.
int scriviAziendaEdile();
// The contract's levels with their hourly minimums, the fund table, the workers' hourly pay and
// fund enrolment and their INPS rate: written once the payroll and INPS tables are (they rewrite
// the contract levels, every master's kind of pay and every qualification's rate). 0 done, 1 on
// failure.
int scriviContrattoEdile2024();

}  // namespace kal::strumenti
