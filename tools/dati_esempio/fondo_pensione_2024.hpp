#pragma once
// The pension-fund rate of the sample installation.

namespace kal::strumenti {

// The 0.50 % of the INPS base that the employer takes back from the TFR accrued every month (the
// additional pension contribution of art. 3 L. 297/1982), for the employees and for the managers,
// on the general table's record of kind '1'. 0 done, 1 on failure.
int scriviFondoPensione2024();

}  // namespace kal::strumenti
