#pragma once
// The wage-supplement events of late 2020 that keep an employee out of the L904 exemption of
// 2021: an authorised event of contribution kind "93" or "94" linked to one of his payslips of
// November or December 2020 or of January 2021.

namespace kal::filing {

// Payslip visitor of the walk of `fnEsisteEventoCIG93_94` (`contesto`: the search's state): looks
// through the payslip's CIG base events for an authorised event of kind "93" or "94". Always 1.
int fnBustaConEventoCIG93_94(char* busta, void* contesto);

// 1 when one of the employee's payslips of kinds "A" and "B" of November and December 2020 or
// of January 2021 (in the current company folder) is linked to such an event, else 0.
int fnEsisteEventoCIG93_94(int azienda, int dipendente);

}  // namespace kal::filing
