#pragma once
// The CIG event of the pay item's event window: the entry the window fills (an image of the
// event's record, with the event's fields at their own places) written into the company's
// "evcig", and the entry prepared from the event that covers it before the window opens.

namespace kal::payslip {

struct CalcoloBustaContext;

// Directions of `sbSincronizzaEventoCig`.
inline constexpr int SINCRONIZZA_DA_EVENTO = 1;  // the entry filled from its event
inline constexpr int SINCRONIZZA_IN_EVENTO = 3;  // the event rewritten from the entry

// Writes the entry's event under the payslip's year, month and INPS position and the entry's
// event number: the entry's fields, the type and description from the item in the window, the
// reclaim mark, the operating unit's data and, with `flagRiferimento` 'X', the three integers of
// `riferimento` (the entry is marked too). An event already there is rewritten, keeping what the
// saved payslips and the declaration put on it. 0 done; 1 when "evcig" cannot be opened or
// written (told).
int fnScriviEventoCigFinestra(CalcoloBustaContext* ctx, char* voce, int flagRiferimento,
                              const int* riferimento);

// With an event number in the entry: direction 1 fills the entry from that event, direction 3
// rewrites the event from the entry's fields. Without one, direction 1 fills the entry from the
// event of the payslip's month that covers its period with a compatible type (one of the
// payslip's operating unit first, another unit's as a fallback); other directions do nothing.
void sbSincronizzaEventoCig(CalcoloBustaContext* ctx, char* voce, const char* busta,
                            const char* altriDati, int flagRiferimento, const int* riferimento,
                            int direzione, const char* legame);

}  // namespace kal::payslip
