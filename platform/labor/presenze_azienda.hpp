#pragma once
// Whether a company keeps its employees' attendance with the payroll's attendance module. The
// module keeps, in the company's payroll folder, the day-by-day attendance ("pres") from which
// the payslips take their days, and the monthly attendance sheets ("ripres"); a company that
// keeps only the sheets keeps its attendance without carrying it into the payslips.

namespace kal::labor::svc5 {

// 1 when the company's payroll folder holds the day-by-day attendance archive with the days the
// module wrote, 0 otherwise (an archive created empty with the folder keeps no attendance). The
// second argument selects nothing more here: every caller passes 1.
int CheckModPresenze_Azi(int azienda, int modo);

// 1 when the company's payroll folder holds monthly attendance sheets and no day-by-day
// attendance, 0 otherwise.
int fnIsPresenzeSenzaRiportiW32(int azienda);

}  // namespace kal::labor::svc5
