#pragma once
// The record of a payslip of the "buste" archive with only its key filled in: kind 'B', year,
// employee, month, payslip kind and number.

#include <string>

namespace kal::testing {

std::string busta(int anno, int dipendente, int mese, char genere, int numero);

}  // namespace kal::testing
