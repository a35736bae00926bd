#pragma once
// Work memory of the routines: blocks larger than a routine's frame and texts built for the
// calculation log.

namespace kal::base {

// A block of `dimensione` bytes filled with zeros; null when there is no memory or the size is
// negative. A size of 0 gives a block of one byte, so that null always means failure.
void* KalGlobalMalloc(long dimensione);
// The block resized, its contents kept up to the smaller size (the added bytes are not cleared);
// null when there is no memory, and the old block then stays valid. A null block is allocated.
void* KalGlobalReAlloc(void* blocco, long dimensione);
// Frees a block of these routines (null is ignored).
void KalGlobalFree(void* blocco);

}  // namespace kal::base
