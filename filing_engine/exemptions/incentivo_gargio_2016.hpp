#pragma once
// The 2016 hiring incentive of the workers hired in March or April 2016 (codes DD16 and DDSB),
// declared as a credit in the June and July 2016 declarations.

namespace kal::filing {

// For a worker marked at 421 and hired in March or April 2016, posts the code (DD16 or DDSB) of
// the first pay item of class "GARGIO" that maps to one of them, with the amount at 424 divided
// by the instalments at 422, doubled for a March hiring, as a credit. In the July declaration the
// code is not posted when the worker's June reconciliation already holds it. Nothing without
// instalments. `qualifica` may be null.
void sbPostaIncentivoGargio2016(const char* parametri, const char* mtele, const char* dipendente,
                                const char* datiDisabile, const char* busta, const char* vociBusta,
                                const char* qualifica);

}  // namespace kal::filing
