#pragma once
// Two marks of the payslip that the contribution reliefs read and that a payslip may still carry
// blank: how the employee is paid (payslip byte 187: 'P' a fixed amount, 'F' otherwise) and his
// category (payslip byte 198: 'S', 'D' or 'I').

namespace kal::payslip {

struct CalcoloBustaContext;

// Sets byte 187 of the payslip, when blank, to 'P' for an employee paid a fixed amount (and the
// other data's byte 120 to the master's hours kind), else to 'F' (other data's byte 120 blank).
void sbImpostaImportoFissoBusta(CalcoloBustaContext* ctx, char* busta, char* altriDati);

// Sets byte 198 of the payslip, when blank, from the employee master: 'S' when its byte 297 is
// 'S', else 'D' when its byte 1768 is 'S', else 'I'.
void sbImpostaCategoriaBusta(const char* anagrafica, char* busta);

}  // namespace kal::payslip
