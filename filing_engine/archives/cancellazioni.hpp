#pragma once
// Deleting a section's records of the declaration period before it is computed again (or one
// worker's records, from the editor), and the month reset that clears computed months.

#include <cstdint>

namespace kal::filing {

// Deletes the period's records of one archive of the company, walking by key `chiave` from the
// parameters' year and month (and the worker record's position and worker code, or the position
// filter). With `lettere` only records whose kind begins with one of the letters go. 0 done, -1
// when the archive cannot be prepared or opened, or a deletion fails.
int fnCancellaPeriodoArchivio(const char* parametri, const char* archivio, int chiave,
                              const char* lettere, const char* recordLavoratore,
                              uint32_t finestraProgresso);

// Deletes the records of section `sezione` (1 employees, 2 collaborators, 3 payees, 5 ex-ENPALS,
// 6 ex-DMAG) of the parameters' period: with `tutti` the whole section, else the worker's
// records; `datiAzienda` adds the company data of the month. The whole employees' section also
// deletes the month's reconciliation records. 0 done, -1 when an archive failed.
int fnArchiviUniemens_Cancellazione(const char* parametri, int sezione, uint32_t finestraProgresso,
                                    int tutti, int datiAzienda, const char* recordLavoratore);

// Deletes, in one archive, the records of one kind of a month for a worker (and the position
// filter); archives without a worker field lose all the month's records of that kind. 0 done, 1
// on failure.
int fnCancellaRecordArchivioLavoratore(const char* parametri, const char* archivio,
                                       const char* tipo, int anno, int mese,
                                       const char* lavoratore);

// Deletes the records of one worker's month in the section's other archives (the mtele record
// gives the worker, the month and the second letter). 0 done, 1 at the first failure.
int fnCancellaRecordLavoratore(const char* parametri, int sezione, const char* recordMtele);

// The month reset of a section: every computed month of the parameters' year up to the last
// month loses its worker records (for employees their reconciliation records too). 0 done, 1 on
// failure.
int fnAzzeraMesiSezione(const char* parametri, int sezione, uint32_t finestraProgresso);

}  // namespace kal::filing
