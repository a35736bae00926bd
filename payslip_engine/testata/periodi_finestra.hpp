#pragma once
// The periods of a pay item that an entry window shows cut by year (a notice that runs across
// the year's end is taxed and declared per year): three pairs of dates with an amount each, kept
// in the payslip's SBuste data between one operation and the next, and the item's whole period.

namespace kal::payslip {

// Clears the SBuste data's three period pairs and their two amounts each.
void sbAzzeraPeriodiFinestra(char* datiSBuste);

// Cuts the window record's whole period into the pieces that end on 31 December or at the
// period's end; the pieces from year `primoAnno` on take the three pairs in order (at most
// three). The pairs are cleared first; a period within one year leaves them clear.
void sbSuddividiPeriodoPerAnno(int primoAnno, char* finestra);

// The three pairs and their amounts from the SBuste data into the window record, and back.
void sbCopiaPeriodiDaSBuste(char* finestra, const char* datiSBuste);
void sbCopiaPeriodiInSBuste(const char* finestra, char* datiSBuste);

}  // namespace kal::payslip
