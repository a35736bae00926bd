#pragma once
// The tax code of a payroll employee as the declaration's own worker archive keeps it
// ("/usr/lav/<company>/dip", the year-0 record of kind 'A').

namespace kal::filing {

// Copies into `codiceFiscale` (16 characters) the tax code (at 60) of employee `dipendente` of
// the company of the parameters. 0 found, 1 not found; an archive that does not open shows "Errore
// <%d> in apertura archivio: %s" and gives 1.
int fnLeggiCodiceFiscaleLavoratore(const char* parametri, int dipendente, char* codiceFiscale);

}  // namespace kal::filing
