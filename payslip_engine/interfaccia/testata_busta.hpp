#pragma once
// The payslip header load: before a payslip is computed its header is completed from the
// employee's master and companion records, the contract level and the pay elements are settled,
// the year-to-date figures the calculation needs are loaded into the context and the checks that
// must pass before a calculation are run. With it, its companions: the employee master reloaded
// for the payslip's year, the key of a new batch payslip from the request in the context, and the
// test of an employee returning from leave inside the payslip's period.
//
// Routines of testata/testata_busta that apply the rules of the payslip's operations, so they sit
// in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// Loads the header of the payslip in the context (`altriDati` its other-data record, `anno` the
// payslip's year). With the context read-only (a payslip opened for variation) no record field is
// written and no question is asked, except the qualification percentage 50 of contribution type
// "82"; the context figures are loaded all the same. 0 done (also when a contract paid by kind
// "2" or a tax adjustment of an earlier year ends the load early); 1 failure: an employee record,
// the contract record or a table the load needs is missing or cannot be read (told when it is a
// table archive), or a check before the calculation refused the payslip. The context is then
// partly loaded and the caller abandons the operation.
int fnCaricaTestataBusta(CalcoloBustaContext* ctx, char* altriDati, int anno, int opzioni);

}  // namespace kal::payslip
