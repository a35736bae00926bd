#pragma once
// The host callback of the collaborators' payslip engine: a calculation step asks the caller's
// program to open a window or answer a question on a fresh copy of the payslip record; whatever
// the host changed in the payslip, its other data and its RBuste reaches the calculation.

#include <cstdint>

namespace kal::collab {

struct CalcoloBustaSubContext;

// The routine the caller registers (its handle stands in the host record at byte 56).
using BustaHostCallbackSub = int32_t (*)(char* hostRecord, int32_t azione);

// What an action hands to the host and takes back (the table of actions 0 to 20).
struct ArgomentiHostSub {
    int32_t a = 0, b = 0;
    char* buffer1 = nullptr;        // actions 2 (512 bytes), 8 and 18 (7), 9 to 15 and 20 (2,048)
    char* buffer2 = nullptr;        // actions 10 (the 18-byte key), 18 (7), 20 (2,048)
    const char* valore4 = nullptr;  // action 19 (4 bytes)
};

// The host's answer; -1 without a callback or for an action above 20 (the copies back still run
// for the latter).
int fnChiamaHostSub(CalcoloBustaSubContext* ctx, int32_t azione, const ArgomentiHostSub& argomenti);

}  // namespace kal::collab
