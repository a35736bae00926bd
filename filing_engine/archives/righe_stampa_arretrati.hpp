#pragma once
// Pieces shared by the arrears and exemption prints that gather a company's figures into a work
// archive of the user's folder and print it through the report callbacks: the archive's path,
// the company name of the print lines and the month names of their columns.

#include <string>

namespace kal::filing {

// Width of the company name of the print lines.
constexpr int LUNGHEZZA_NOME_AZIENDA_RIGA = 66;
// Width of a month name field: nine characters, blank-padded, and a terminator.
constexpr int LUNGHEZZA_NOME_MESE_RIGA = 10;

// "<HOME>/<nome>".
std::string percorsoArchivioHome(const char* nome);

// The company name of a print line from the payroll company record: the first name part (40 at
// 19) and the second (25 at 59) joined by one blank into 66 characters, blank-padded.
void sbNomeAziendaRigaStampa(const char* recordAzienda, char* nome);

// The name of month 1-12 ("Gennaio" to "Dicembre") blank-padded to nine characters and
// terminated; blank for any other month.
void sbNomeMeseRigaStampa(int mese, char* campo);

}  // namespace kal::filing
