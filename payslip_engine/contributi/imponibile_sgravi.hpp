#pragma once
// The income step of the contribution reliefs: the relief attached to the employee (item 10453)
// on the month's INPS base at the relief's share of the employee's rates in force, less the
// part the IVS rate reduction items already gave back and less the month's 50 % reduction; the
// hiring incentive of art. 1 D.L. 76/2013 taken out of it as item "INCGIO".

namespace kal::payslip {

struct CalcoloBustaContext;

// Item 10453 of the payslip; `giaSgravato` (7-byte decimal, or null) is the amount the month's
// other reduction already relieved. 0, or the row setter's answer.
int sbValorizzaCausaleSgravioContributivo(CalcoloBustaContext* ctx, const char* anagrafica,
                                          const char* supplementari, const char* busta,
                                          const char* giaSgravato);

// The relief income step with the month's reduction X; 0.
int sbImponibileSgravi(CalcoloBustaContext* ctx, const char* anagrafica, const char* supplementari,
                       const char* busta, const char* importo);

}  // namespace kal::payslip
