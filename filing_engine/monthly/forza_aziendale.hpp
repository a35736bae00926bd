#pragma once
// The company's workforce of a month and its employees of the year before: the payslip scan that
// tells whether a leaver still has a payslip of his current employment, and the yearly
// contribution of the employees whose records belong to the year before.

namespace kal::filing {

// The state of the payslip scan of one employee: his master record, and whether a payslip of his
// current employment was met.
struct ContestoRapportoCorrente {
    const char* anagrafica = nullptr;
    int trovata = 0;
};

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
