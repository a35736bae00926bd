#pragma once
// The work archives of a South-decontribution recomputation in the "HOME" folder: a copy of the
// empty "tele_r2" archive, which receives the recomputed worker records, and the marker archive
// "mtel7002". Both live only while one worker record is recomputed.

#include <string>

namespace kal::filing {

// The recomputation's "tele_r2" in the "HOME" folder, as "%s/%s" (no extension).
std::string percorsoTeleR2Ricalcolo();

// Copies the empty tele_r2 of "/usr/lav/idx" over the "HOME" one and creates "mtel7002" empty.
// 0 done, -1 when either cannot be made (nothing is left behind then).
int sbCreaArchiviTempDecontribuzione();

// Deletes the "HOME" tele_r2 and "mtel7002".
void sbCancellaArchiviTempDecontribuzione();

}  // namespace kal::filing
