#pragma once
// Whether a worker with more than one employment in the company was already paid an item in the
// month under another employee number, on a payslip that goes into the same worker declaration.

namespace kal::filing {

struct ContestoAltroRapporto {
    int azienda = 0;
    const char* busta = nullptr;       // the payslip in work (2,048 bytes)
    const char* dipendente = nullptr;  // its employee record (hiring date at 56, worker code 60)
    int codiceCausale = 0;             // the item looked for
    bool trovato = false;
};

// Payslip visitor: passes over the payslip in work itself (same employee, kind and number), a
// payslip of the same employee whose date at 1540 lies before the hiring date of the employee
// record given, and one of another employee whose date is not after it; otherwise, when the
// payslip goes into the same declaration as the one in work and its pay items hold the code,
// sets the flag and stops (2). 1 go on.
int fnVisitaBustaAltroRapporto(char* busta, void* contesto);

// Walks the worker's employee records of the payslip's year in "/usr/pag/<company>/dip" (same
// worker code) and visits each one's payslips of the payslip's month. 1 when one of them holds the
// item code; 0 otherwise, and when the archive cannot be opened.
int fnItemInAltroRapporto(ContestoAltroRapporto* contesto);

}  // namespace kal::filing
