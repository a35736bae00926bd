#pragma once
// The holidays and leave a leaver has not taken, paid with his termination payslip.

#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

// The pay items of the holidays and leave not taken (paid in hours at the hourly pay, subject to
// contributions, to ordinary income tax and to the severance-pay accrual), and for every leaver of
// the company the two items among his standing items of his last month, as the consultant sets
// them: the payslip that ends the employment puts them on and pays on each the balance his
// ledger holds. 0 done, 1 on failure.
int scriviFerieNonGoduteCessati(const generatore::Azienda& a);

}  // namespace kal::strumenti
