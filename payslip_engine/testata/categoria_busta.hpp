#pragma once
// Two marks of the payslip that the contribution reliefs read and that a payslip may still carry
// blank: how the employee is paid (payslip byte 187: 'P' a fixed amount, 'F' otherwise) and his
// category (payslip byte 198: 'S', 'D' or 'I').

namespace kal::payslip {

struct CalcoloBustaContext;

// Sets byte 187 of the payslip, when blank, to 'P' for an employee paid a fixed amount (and the
// new-adjustment data's part-time type to the master's hours kind), else to 'F' (the type blank).
// The type lives in the new-adjustment data: the same byte of the other data is part of a sector
// body's base.
void sbImpostaImportoFissoBusta(CalcoloBustaContext* ctx, char* busta, char* nuovoConguaglio);

// Sets byte 198 of the payslip, when blank, from the employee master: 'S' when its byte 297 is
// 'S', else 'D' when its byte 1768 is 'S', else 'I'.
void sbImpostaCategoriaBusta(const char* anagrafica, char* busta);

}  // namespace kal::payslip
