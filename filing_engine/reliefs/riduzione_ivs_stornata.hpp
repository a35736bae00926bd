#pragma once
// A month's IVS reduction item taken back on another payslip of the same month: the item then
// appears with a negative amount there, and the positive item of the payslip in work is not
// declared.

namespace kal::filing {

// 1 when a payslip of kind "A" or "B" of the payslip's month and year, of any employee record of
// the same person (tax code at 60 of `dipendente`, records of its year), other than the payslip
// itself, holds the pay item `causale` with a negative amount; else 0.
int fnRiduzioneIVSStornataAltraBusta(int azienda, const char* dipendente, const char* busta,
                                     int causale);

// The same over the payslips of the employee record of the payslip alone.
int fnRiduzioneIVSStornataAltraBustaDip(int azienda, const char* dipendente, const char* busta,
                                        int causale);

}  // namespace kal::filing
