#pragma once
// The company's workforce of a month and its employees of the year before: the count of the
// employees that make up the workforce of an INPS position, with the leavers counted as
// substituted; the payslip scan that tells whether a leaver still has a payslip of his current
// employment; and the yearly contribution of the employees whose records belong to the year
// before.

namespace kal::filing {

// The state of the payslip scan of one employee: his master record, and whether a payslip of his
// current employment was met.
struct ContestoRapportoCorrente {
    const char* anagrafica = nullptr;
    int trovata = 0;
};

// Adds to `contatore` the employees of the company's records of `anno` that count in the
// workforce of `mese` for the 10-character INPS registration number `posizioneInps`: status '7',
// blank code at 1550, no flagged payslip of the month, a position with that number, and a worker
// type other than 'T' (a failed read of the qualification, the supplementary data or the
// contribution type counts the employee). The leavers counted as substituted are recorded in the
// work folder's "dip_sost", which the caller has created. The record manager's close result;
// -1 when the employee archive does not open ("Errore <%d> in apertura archivio: %s").
int fnContaDipendentiForzaAziendale(int azienda, int anno, int mese, const char* posizioneInps,
                                    int* contatore);

// Visitor of the payslip scan (`contesto` a ContestoRapportoCorrente): answers 2 (stop) and sets
// the found flag when the payslip closes the employee's current employment or carries '5' at 218;
// else 1 (go on).
int fnVisitaBustaRapportoCorrente(char* busta, void* contesto);

// Posts the yearly contribution (flag 'S' at 1885) of the employees of the year before, hired
// before the declaration year and not terminated within the year before, that have no "DC" record
// of the declaration month: each worker code once. `recordAzienda` is the company's record. The
// parameter record carries the employee's number and integers for the posting and is cleared of
// them afterwards.
void sbElaboraCessatiAnnoPrecedente(char* parametri, const char* recordAzienda);

}  // namespace kal::filing
