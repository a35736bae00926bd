#pragma once
// The L701 recovery of an entertainment or sports worker whose employment ended for one of the
// reasons 1A to 6A: the amount that the payroll recorded in the payslip's other data.

namespace kal::filing {

// The letter of the worker list (lav_tmp) of the workers whose contribution type does not admit
// the recovery (message kind 69).
constexpr char LISTA_RECUPERO_L701 = 69;

// Posts "L701" with the other data's amount for a worker of category SC, SR, SI, ST, SY, SX or SZ
// (the other data's category at 508, else the employee's at 618) whose termination reason (1864
// of the employee master) is 1A to 6A; when the worker's contribution type (129 of the mtele
// record) is none of L2 to L7 the employee is also added to that list. `qualifica` may be null.
void sbPostaRecuperoL701(const char* parametri, const char* mtele, const char* dipendente,
                         const char* busta, const char* altriDati, const char* qualifica);

}  // namespace kal::filing
