#pragma once
// The immediate warning about an apprentice whose contribution type belongs to the rules in
// force before 2013.

namespace kal::filing {

// For a payslip of a year after 2012 whose qualification record holds "A1" or "A2" at 70 and
// whose contribution type is one of the apprentice types of the old rules ("A0" to "C2"): writes
// the numbered warning that the payslip must be computed again with the new apprentice
// qualifications. 1 when the warning was written, else 0.
int fnAvvisoApprendistaVecchieRegole(const char* recordAzienda, const char* recordDipendente,
                                     const char* busta, const char* recordQualifica,
                                     const char* tipoContribuzione);

}  // namespace kal::filing
