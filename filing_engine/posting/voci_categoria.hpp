#pragma once
// Contribution items of a payslip bound to the worker's category (sports and entertainment
// workers: "*E01" ... "*E05") and code "M950", from the payslip's further data and the run's
// reduction amounts of the payslip in work (`importiFondoBusta`). Records: the run's parameter
// record, the worker's mtele record, the employee master record, the payslip, its further data
// (also the record of the default category at 508), its pay-item record and the qualification
// work record.

namespace kal::filing {

// Categories "SX", "SY", "SR", "SC", "SI": "*E01" on the further data's base at 1420 and "*E02"
// with the third reduction amount; "ST", "SZ": "*E03" and "*E04" the same way, and "*E05" on the
// base of the sector's body "0001" less the further data's 1406 and 1420. Other categories post
// nothing.
void sbPostaContributiCategoria(const char* parametri, const char* mtele, const char* dipendente,
                                const char* busta, const char* altriDati, const char* vociBusta,
                                const char* qualifica);

// "M950": base the further data's 1413, contribution the second reduction amount, when the base
// is positive and the amount not zero.
void sbPostaCodiceM950(const char* parametri, const char* mtele, const char* dipendente,
                       const char* busta, const char* altriDati, const char* qualifica);

}  // namespace kal::filing
