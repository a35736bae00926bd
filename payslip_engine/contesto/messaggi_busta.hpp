#pragma once
// Every message of the payslip engine goes through these routines: outside web mode they are the
// base library's boxes; in web mode each becomes a line on the standard output and every question
// answers 0 (yes) at once.

#include <string>

namespace kal::payslip {

// An error (code 99 for archive and data errors).
void sbErroreBusta(int codice, const char* testo);
// The archive errors (code 99): "Errore <n> in apertura archivio: <path>" and
// " Errore n in lettura archivio : <path>".
void sbErroreAperturaArchivio(const char* percorso, int errore);
void sbErroreLetturaArchivio(const char* percorso, int errore);
// A notice or question: the four numbers go to KalMessaggio unchanged (the fourth is the box
// style). 0 is the affirmative answer; in web mode always 0.
int fnMessaggioBusta(int riga, int colonna, int riservato, int stile, const char* testo);
// The same through MessDisp with its five numbers; in web mode 0.
int fnMessaggioDispBusta(int riga, int colonna, int larghezza, int stile, int riservato,
                         const char* testo);

// The text of a message or log line with one number in it (`formato` is a printf format taking
// one int), as long as the text itself.
std::string testoConNumero(const char* formato, int n);

}  // namespace kal::payslip
