#pragma once
// The labour area's current accounting year: the year the desk's jobs propose on their pages and
// against which they warn of a later year typed there.

#include <cstdint>

namespace kal::labor {

// Writes the labour area's current accounting year into `anno`: the year of today's calendar day
// (the local day the date routines give). 0 done.
int fnLeggiAnnoContabileLavW32(int32_t& anno);
// The same year as the result, for the pages that are handed it.
inline int32_t fnAnnoContabileLav() {
    int32_t anno = 0;
    fnLeggiAnnoContabileLavW32(anno);
    return anno;
}

}  // namespace kal::labor
