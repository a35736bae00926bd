#pragma once
// The temporary increase of the family allowance for families with children, July 2021 to
// February 2022: the months it covers, the payslips that take part in it and what items 10445
// (the increase) and 10446 (its second amount) paid.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the month belongs to the increase's period (July to December 2021, January and
// February 2022).
int fnMeseIncrementoAssegni(int mese, int anno);
// 1 for a base payslip (kind "B") of the period that takes the allowance (byte 121 "S").
int fnBustaIncrementoAssegni(const char* busta);

// The amounts of items 10445 and 10446 on a stored payslip of the current company folder (its
// pay-item record, signs as stored) into the 7-byte decimals (either may be null; cleared first).
void sbImportiIncrementoBusta(const char* busta, char* primo, char* secondo);
// The same totalled over the employee's payslips of kinds "A" and "B" of the payslip's month that
// come before it, in the company's payslip archive; the second item as a positive amount.
void sbImportiIncrementoErogatiBustePrec(int azienda, const char* busta, char* primo,
                                         char* secondo);

// The monthly increase by the number of children, into the 7-byte decimal: 37.50 a child for one
// or two children, 55.00 a child from three; 0 without children.
void sbImportoIncrementoPerFigli(int figli, char* importo);
// The children of the employee's family members of the payslip's year in the company's detrfam
// (relationship "P" or "F", marked for the allowance) into `figli`; 0 counted when the archive
// cannot be opened. The count.
int fnContaFigliDetrfam(int azienda, const char* busta, int* figli);

// Items 10445 and 10446 of the payslip, valued again: removed, then for a payslip of the period
// with allowance days set from the data F (the days at the daily amount within the monthly one,
// net of what the month's earlier payslips paid) or, for a qualification without INPS amounts,
// from the number of children. The statement record receives the month's first pair.
void sbCalcolaCausaliIncrementoAssegni(CalcoloBustaContext* ctx, const char* ditta,
                                       const char* anagrafica, char* busta);

}  // namespace kal::payslip
