#pragma once
// The check of an archive against its template: the payroll archives must have the record length
// and the keys of the current release.

namespace kal::base {

// Compares the archive's record length and key descriptions with the template archive's. When
// they differ the archive is rebuilt with the template's definition: a new archive is built beside
// it, every record is copied (cut to the new length, or padded with zero bytes), and only then does
// the new archive take the old one's name, so that a failure half-way leaves the old archive as it
// was. The five trailing values are the callers' and have no effect.
// 0 done (the archive already matched or was rebuilt); -1 when the archive or the template cannot
// be opened, or the rebuild fails (a record refused by a new unique key, say): the archive is then
// unchanged.
int KalCheck(const char* archivio, const char* modello, int, int, int, int, int);

}  // namespace kal::base
