#pragma once
// The CIG integration item of a payslip: the CIG amounts of the payslip (859 and 440) declared
// under the company's integration code, according to the payslip's authorised CIG event of type 5.
// Records: the run's parameter record, the worker's mtele record, the company's payroll record,
// the payslip and its qualification work record.

namespace kal::filing {

// With `evento` 0 (the payslip mapping): nothing when the payslip's event is marked ('S' at 25 of
// the event), else the code at 133 of the company record. With an event number: nothing unless
// the event is marked; the code at 1412 of the company record, and the posting carries the event
// number when the code is routed to tele_cig. A blank code, or no event found, posts under
// "35  ". No days and no worker count.
void sbPostaIntegrazioneCig(const char* parametri, const char* mtele, const char* azienda,
                            const char* busta, const char* qualifica, int evento);

}  // namespace kal::filing
