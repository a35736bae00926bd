#pragma once
// The run's temporary archive of the deferred items of sections 10124 and 10140 ("telrvtmp" in
// the HOME folder): created empty before the person loop, replayed into the workers' declarations
// after all employees of the company are built.

namespace kal::filing {

// Copies the empty tele_rv template of the declaration area over "<HOME>/<nome>" (data and index
// files, overwriting a copy of an earlier run); a copy of its form that this process made is
// emptied instead. Always 0: a failed copy is not reported.
int fnCreaArchivioTempTeleRV(const char* nome);

// Posts the entries gathered in the temporary archive, section 10124 first and then 10140, into
// the workers' declaration records, once per worker and code, and marks their tele_r records.
// The parameters' employee code and key integers are restored at the end.
void sbRiportaVociTeleRVTemp(char* parametri);

}  // namespace kal::filing
