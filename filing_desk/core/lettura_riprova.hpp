#pragma once
// A keyed read of any archive with a Retry/Cancel box on each failed step, for the dialogs that
// look up a code in a shared table (federations, agreements) by its key buffer.

#include <cstdint>
#include <string>

namespace kal::desk {

// Style of the Retry/Cancel box: a question whose answer 0 is "Annulla" and any other answer is
// "Riprova". The console service answers every question 0, so an unattended run never repeats a
// step that failed: it takes the failure and goes on.
inline constexpr int STILE_RIPROVA_ANNULLA = 21;

// Reads from the archive at `percorso` (a logical path such as "/usr/lav/base/fedsind"), by key
// `chiave`, the record whose key `buffer` holds, without a lock; the record found replaces the
// buffer. 0 when read; otherwise the archive's error number when it cannot be opened, or the
// record's error number when the key cannot be read. With `mostraMessaggi` each failure is told
// in a Retry/Cancel box, and Retry repeats the failed step.
int16_t fnLeggiRecordConRiprova(std::string& buffer, const std::string& percorso, int16_t chiave,
                                int16_t mostraMessaggi);

}  // namespace kal::desk
