#pragma once
// The progress texts of the declaration prints and the company name they show.

namespace kal::filing {

// Length of the company name of the progress texts.
constexpr int LUNGHEZZA_NOME_AZIENDA_STAMPA = 35;

// The company name of the progress texts from the declaration company record: the first name
// part (40 at 19) and the second (25 at 59) joined into 35 characters when the second is not
// blank, else the first 35 characters of the first. `nome` receives 35 characters and a
// terminator.
void sbNomeAziendaStampa(const char* recordAzienda, char* nome);

// Sends the progress texts of a print to the progress window of the print record: with a
// company name "Azienda    [%4d] [%-35.35s]|"; with an employee master record the employee's code
// and surname, then his name; without one " |||".
void sbAvanzamentoStampa(char* stampa, const char* nomeAzienda, const char* dipendente,
                         int azienda);

}  // namespace kal::filing
