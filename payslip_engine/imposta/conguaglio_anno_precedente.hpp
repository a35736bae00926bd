#pragma once
// The previous year's deferred adjustment of a January or February payslip whose termination is
// withdrawn: the payslip goes back to carrying that adjustment alone.

namespace kal::payslip {

struct CalcoloBustaContext;

// Makes the new-adjustment record `conguaglio` and the SBuste record `datiSBuste` ready for the
// previous year's deferred adjustment alone, in the company's adjustment month of January or
// February: the totals of an earlier adjustment are cleared (the previous year's day count
// stays), the termination's results kept beside them in the other data and in the SBuste
// record's second set go, and the save area between the two adjustments is emptied. The next
// calculation of the payslip works the previous year's adjustment out afresh. Any other month,
// or a month that is not the company's adjustment month, is left as it is. Without an SBuste
// record the other data and the SBuste fields are not touched.
void sbPreparaConguaglioAnnoPrecedente(CalcoloBustaContext* ctx, char* conguaglio,
                                       char* datiSBuste);

}  // namespace kal::payslip
