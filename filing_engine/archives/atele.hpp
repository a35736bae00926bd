#pragma once
// The month records of the companies in the shared archive "/usr/lav/base/atele": writing the
// record of a computed month and deleting the computation's records.

namespace kal::filing {

// Deletes the computed atele records ('S' at 171) of the parameters' company and period: scope 1
// over the months up to the last month, category 0 all, 1 employees, 2 collaborators; any other
// scope within the month, category 1 employees, else collaborators. 0 done, 1 on failure.
int fnCancellaAteleCalcolati(const char* parametri, int categoria, int ambito);

// Writes the month's atele record of the parameters' company for category 1 (employees, position
// record `datiPosizione` of the INPS position), 2 (collaborators) or 3 (payees), unless one with
// its key exists. `recordAzienda` receives the company's lavditte record. 0 done, 1 on failure.
int fnScriviRecordAtele(const char* parametri, int categoria, int fd, char* recordAzienda,
                        const char* datiPosizione);

}  // namespace kal::filing
