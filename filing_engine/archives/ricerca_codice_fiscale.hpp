#pragma once
// A worker's payroll code from the tax code: the employee codes of the payroll people archive and
// the collaborator codes of the collaborators' archive. A tax code may have several codes in one
// company (one per employment); callers walk them by asking again from the code after the last.

namespace kal::filing {

// The next payroll employee code of the year, from `primoCodice` on, whose tax code (16
// characters) is `codiceFiscale`, in "/usr/pag/%04d/dip". With a position code (10 characters;
// null or blank for none), when the company has no centralised INPS position, the employee must
// also carry that position's number. When the search starts at code 1 and finds no answer, the
// labour area's own registry "/usr/lav/%04d/lavdip" (year 0) is searched without the position;
// failing that, an employee of the tax code seen in the payroll archive with another position
// answers (the last one in code order). -1 when none; an archive that cannot be opened gives no
// answer and no message.
int fnSezioneUniEmens_RicavaCodiceDipPAG(int azienda, int anno, const char* codiceFiscale,
                                         int primoCodice, const char* posizione);

// The next collaborator code of the year, from `primoCodice` on, whose tax code is
// `codiceFiscale`, in the collaborators' archive "/usr/sub/%04d/dip" (the people archive's
// record). -1 when none or when the archive cannot be opened. `datiPreparazione` is not read:
// collaborators are found by tax code alone.
int fnCercaCollaboratoreDaCodiceFiscale(int azienda, int anno, const char* codiceFiscale,
                                        int primoCodice, const char* datiPreparazione);

}  // namespace kal::filing
