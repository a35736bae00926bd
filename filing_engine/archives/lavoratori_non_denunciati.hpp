#pragma once
// The workers that the month's computation leaves out of the declaration because the payroll
// lacks master data one of their payslips needs (the company's INPS position, the qualification,
// the contract, ...): each payslip left out is kept in the company's archive tele_nd, beside the
// report's message, so that the file run knows of a worker who has no record of the month and
// keeps the company's month unsent while he is left out.

#include <cstdint>
#include <string_view>

namespace kal::filing {

// Keeps the employee (his master record) and his payslip left out for `mancante`, what is
// missing. A failure to write is shown as an archive failure.
void sbRegistraDipendenteNonDenunciato(const char* parametri, const char* dipendente,
                                       const char* busta, std::string_view mancante);

// The same for a collaborator (his master record in the collaborators' area) and his payslip.
void sbRegistraCollaboratoreNonDenunciato(const char* parametri, const char* collaboratore,
                                          const char* busta, std::string_view mancante);

// Deletes the workers of section `sezione` (1 employees, 2 collaborators) kept for the
// parameters' month (of the filtered position only), before the section is computed again. An
// archive not there yet holds none. 0 done, -1 when the archive failed.
int fnCancellaNonDenunciatiMese(const char* parametri, int sezione, uint32_t finestraProgresso);

}  // namespace kal::filing
