#pragma once
// lavmeimp: the fields the declaration file import job appends to its options record after the
// 512 bytes of the options layout: the full path of the fixed-width file to import and its
// file-name part. A work layout of the job only, not an archive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::lavmeimp {

inline constexpr Campo AGGFILE{"AGGFILE", 516, 260, TipoCampo::Testo, 0};
inline constexpr Campo AGGNOMEFILE{"AGGNOMEFILE", 776, 260, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {AGGFILE, AGGNOMEFILE};

inline constexpr Tracciato tracciato{"lavmeimp", 1036, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::lavmeimp
