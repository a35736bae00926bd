#pragma once
// Whether a period-bound hiring exemption was already declared for a later month of the year:
// the exemptions of kinds 27 to 41 are declared as coded items "KC" of the worker's tele_rv under
// the exemption code of the supplementary data (1370); once a later month of the same year holds
// one (a recomputation of an earlier month), the month in work declares none.

namespace kal::filing {

// 1 when a declaration month after the run's month, up to December of the run's year, already
// holds in the company's tele_rv a "KC" item of the worker of the employee record (worker code at
// 60) with the exemption code at 1370 of the supplementary data for the reference month and year
// (mese, anno); else 0 (also without a code, in December and when tele_rv cannot be opened, which
// is shown). `tipo` is the worker's exemption kind.
int fnArretratiGiaDichiaratiDopo(const char* parametri, const char* dipendente,
                                 const char* datiSupplementari, int mese, int anno, int tipo);

}  // namespace kal::filing
