#pragma once
// Whether a period-bound hiring exemption was already declared for a later month of the year:
// the exemptions of kinds 27 to 41 are declared as coded items "KC" of the worker's tele_rv under
// the exemption code of the supplementary data (1370); once a later month of the same year holds
// one (a recomputation of an earlier month), the month in work declares none.

namespace kal::filing {

// 1 when the company's tele_rv holds, for the worker of the employee record (worker code at 60),
// a "KC" item with the exemption code at 1370 of the supplementary data in one of the months
// after (mese, anno) up to December of that year; else 0 (also without a code, in December and
// when tele_rv cannot be opened, which is shown). `tipo` is the worker's exemption kind.
int fnCodiceEsoneroInMesiSuccessivi(const char* parametri, const char* dipendente,
                                    const char* datiSupplementari, int mese, int anno, int tipo);

}  // namespace kal::filing
