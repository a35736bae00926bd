#pragma once
// The companions of a collaborators' payslip in the company's folder of the collaborators'
// payroll ("/usr/sub/<company>/..."): its other data ('D', abuste), its pay items ('C', cbuste)
// and its R data ('R', rbuste), each keyed by its letter and the payslip's key.

namespace kal::filing {

enum CompagnoBustaCollaboratore : int {
    COMPAGNO_ALTRI_DATI,
    COMPAGNO_VOCI,
    COMPAGNO_DATI_R,
};

// Reads the companion of the payslip `busta` of company `azienda` into `dati` (2,048 bytes,
// cleared first). 0 read; the record manager's error number when the archive cannot be opened or
// holds no such record.
int fnLeggiCompagnoBustaCollaboratore(int tipo, int azienda, const char* busta, char* dati);

}  // namespace kal::filing
