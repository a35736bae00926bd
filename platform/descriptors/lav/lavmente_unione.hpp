#pragma once
// lavmente_unione: the fields the UniEmens file merge job appends to its options record after the
// 512 bytes of layout "lavmente": for each of the ten files to merge, its full path and its
// file-name part. Occurrence n - 1 is file n; file 1 is the base of the merge. A work layout of
// the job only, not an archive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::lavmente_unione {

inline constexpr int FILE_DA_UNIRE = 10;

inline constexpr Campo AGGFILE{"AGGFILE", 516, 260, TipoCampo::Testo, 0, {}, FILE_DA_UNIRE, 520};
inline constexpr Campo AGGNOMEFILE{"AGGNOMEFILE", 776, 260, TipoCampo::Testo, 0, {},
                                   FILE_DA_UNIRE, 520};

inline constexpr Campo campi[] = {AGGFILE, AGGNOMEFILE};

inline constexpr Tracciato tracciato{"lavmente_unione", 5716, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::lavmente_unione
