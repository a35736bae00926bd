#pragma once
// The additional contribution of an authorised CIG event or solidarity-fund allowance: a rate of
// the pay the worker lost, the rate rising with the weeks the company used in the window, posted
// under the event's DM10 code (with the authorisation item when the event asks for it) and
// recorded in "cigcongd".
//
// Records: the run's parameter record, the worker's mtele "DC" record of the month, the company's
// payroll record, the employee master, the payslip and the "evcig" event.

namespace kal::filing {

// The contribution of the event for one payslip. 1 when a contribution was posted, else 0.
int fnCalcolaContributoAddizionale(const char* parametri, const char* mtele, const char* azienda,
                                   const char* dipendente, const char* busta, const char* evento);

// Runs fnCalcolaContributoAddizionale for each base and additional payslip of the employee of the
// event's year and month (for an event of origin "B" or "I" only those of the event's INPS
// position), each with a fresh copy of the event. The payslips are those of the company's payroll
// archive; `busta` is the payslip in work. The last result; 0 when no payslip was taken.
int fnElaboraEventoContributoAddizionale(const char* parametri, const char* mtele,
                                         const char* azienda, const char* dipendente,
                                         const char* busta, const char* evento);

}  // namespace kal::filing
