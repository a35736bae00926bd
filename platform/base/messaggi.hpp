#pragma once
// Messages of the suite: error boxes, notices, questions, status-line texts and diagnostics all go
// through one replaceable service. The desk installs its dialogs, tests install a scripted prompt;
// without one the console service writes to the standard error.
//
// Console service: each message is one line on stderr in UTF-8, preceded by its kind. It never
// reads the terminal: a run from the command line is unattended, so every question is answered 0
// (yes), the answer the routines take to go on.

#include <string>

namespace kal::base {

enum class GenereMessaggio {
    Errore,       // error box
    Avviso,       // notice; its answer is ignored
    Domanda,      // yes/no question; 0 means yes
    Stato,        // status-line text
    Diagnostica,  // a warning for the developer: a refused call, a saturated value
};

struct Messaggio {
    GenereMessaggio genere = GenereMessaggio::Avviso;
    int stile = 0;      // the box style the routine passed (KalMessaggio), else 0
    int codice = 0;     // the code the routine passed (errdisp, DisplayErrorMessage), else 0
    std::string testo;  // CP1252 bytes, as the routine built it
    std::string titolo; // the box's own title when the caller gives one, else empty
};

class ServizioMessaggi {
  public:
    virtual ~ServizioMessaggi() = default;
    // Shows the message; for a question the answer (0 yes, non-zero no), else any value.
    virtual int mostra(const Messaggio& messaggio) = 0;
};

// Installs the process-wide service; null puts the console service back. The caller keeps
// ownership and must install another service before destroying it.
void impostaServizioMessaggi(ServizioMessaggi* servizio);
ServizioMessaggi& servizioMessaggi();

// A diagnostic of the base library itself (a refused argument, a division by zero, a value that
// does not fit its field). Returns the service's answer.
int segnalaDiagnostica(const std::string& testo);

// Error box; returns when the user has seen it.
int errdisp(int codice, const char* testo);
// Message box at a screen position. Styles 72, 76, 136 and 140 ask a question and give the answer
// (0 yes); every other style (12 and 4 in the routines) is a notice and gives 0.
int KalMessaggio(int riga, int colonna, int riservato, int stile, const char* testo);
// Plain notice; the five leading values are placement and box values of the caller.
int MessDisp(int riga, int colonna, int larghezza, int stile, int riservato, const char* testo);
// Diagnostic box, shown only when the setting "KAL" holds "KAL"; 0 otherwise.
int DispErr(const char* testo);
// Status-line text.
int KalStato(const char* testo, int riservato);
// The failure of the last record-manager call on a record: its error number and text, with the
// operation (code 5 write, 12 deletion) and the record's label.
int DisplayErrorMessage(int codice, const char* etichetta, int riservato);

}  // namespace kal::base
