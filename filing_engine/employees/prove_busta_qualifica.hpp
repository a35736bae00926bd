#pragma once
// Small tests on a payslip, a qualification record and the employee's C data that the "M038"
// posting and the builders ask before they look further.

namespace kal::filing {

// 1 for an additional payslip ('A' kind at 7) taken as base ('N' at 12) of a contribution
// payslip ('C' at 109); else 0.
int fnIsBustaAggiuntivaC(const char* busta);

// 1 when the qualification record in force names the relief of "M038": its 2-byte value at 1 is
// 136 or 137, or its amount at 190 is not zero; else 0.
int fnIsQualificaM038(const char* qualifica);

// 1 when the employee's C data of `anno` can be read and show the relief: a non-zero value at
// 1775 and a value at 2035 other than 9; else 0.
int fnIsAgevolazioneDipc(int anno, int dipendente);

// 1 when the payslip's qualification record in force (tabqu, in the version of the payslip's
// period) holds 'S' in one of its relief flags from 233 to 249; else 0, and when it cannot be
// read.
int fnIsQualificaConAgevolazione(const char* busta);

}  // namespace kal::filing
