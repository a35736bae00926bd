#pragma once
// The mark of a routine the declaration engine's shared library exports under its own name: the
// library hides every other symbol, and its export table lists each name so marked.

#define KAL_FILING_ESPORTA __attribute__((visibility("default")))
