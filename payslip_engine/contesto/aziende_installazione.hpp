#pragma once
// The companies of the installation, from the base company archive.

#include <vector>

namespace kal::payslip {

// The codes of the installation's companies (company records of kind 'A') other than `corrente`,
// in code order; none when the company archive cannot be opened.
std::vector<int> fnAltreAziendeInstallazione(int corrente);

}  // namespace kal::payslip
