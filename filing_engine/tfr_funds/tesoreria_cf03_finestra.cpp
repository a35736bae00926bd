/*
 * Turns a reference year, and optionally a set month, into the later payslip months to look at and
 * the year to sum, without reading an archive.
 */
#include "filing_engine/tfr_funds/tesoreria_cf03_finestra.hpp"

namespace kal::filing {

FinestraCF03 fnFinestraCF03(int annoRiferimento, int meseImpostato) {
    FinestraCF03 f;
    f.annoSomme = annoRiferimento;
    switch (annoRiferimento) {
        case 2010:
            f.anno = 2012;
            f.daMese = 7;
            f.aMese = 9;
            break;
        case 2011:
            f.anno = 2012;
            f.daMese = 10;
            f.aMese = 12;
            break;
        case 2014:
            f.anno = 2016;
            f.daMese = 1;
            f.aMese = 3;
            break;
        default:
            f.anno = annoRiferimento + 1;
            if (meseImpostato != 0) {
                f.daMese = f.aMese = meseImpostato;
            } else {
                f.daMese = 9;
                f.aMese = 12;
            }
    }
    // For 2015 with month 2 the window stays February 2016, and the sums alone move to 2014.
    if (annoRiferimento == 2015 && meseImpostato != 0 && meseImpostato <= 3) f.annoSomme = 2014;
    return f;
}

}  // namespace kal::filing
