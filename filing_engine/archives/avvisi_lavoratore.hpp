#pragma once
// The report's messages about one employee whose data the computation could not declare: a
// numbered message under the company's heading that names the employee (number, surname, name),
// the payslip when there is one, and what is missing or wrong, so that no worker is left out of
// the declaration, or declared from a replaced figure, without a word.

#include <string>
#include <string_view>

namespace kal::filing {

// The first line of a message about an employee: number, surname and name of his master record.
std::string fnRigaDipendenteReport(const char* dipendente);

// A numbered message of the company's report: the employee's line, then `testo` wrapped at blanks
// into lines of the report's width.
void sbAvvisoDipendente(int azienda, const char* dipendente, std::string_view testo);

// The same about one of his payslips: the text follows "la busta <kind><number> del mese mm/yyyy".
void sbAvvisoBustaDipendente(int azienda, const char* dipendente, const char* busta,
                             std::string_view testo);

// The same about a collaborator (his master record in the collaborators' area) and one of his
// payslips.
void sbAvvisoBustaCollaboratore(int azienda, const char* collaboratore, const char* busta,
                                std::string_view testo);

}  // namespace kal::filing
