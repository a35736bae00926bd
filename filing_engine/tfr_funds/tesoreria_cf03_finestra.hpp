#pragma once
// The payslips that the "CF03" recovery of a reference year looks at: the window of later
// payslips whose other data tell that a recovery is due, and the year whose employee record and
// payslips are summed.

namespace kal::filing {

struct FinestraCF03 {
    // Year and months (inclusive) of the later payslips.
    int anno = 0;
    int daMese = 0;
    int aMese = 0;
    // The year of the employee record and of the payslips whose items are summed.
    int annoSomme = 0;
};

// The window of the reference year `annoRiferimento`: 2010 gives July to September 2012, 2011
// October to December 2012, 2014 January to March 2016; any other year the next year, the month
// `meseImpostato` alone when it is set (not 0), else September to December. For 2015 with a set
// month up to March the sums are made on 2014.
FinestraCF03 fnFinestraCF03(int annoRiferimento, int meseImpostato);

}  // namespace kal::filing
