#pragma once
// A host's window that shows one line of text, such as the progress of a long run: the host
// registers its window in the process's handle table and hands the handle to the engine, which
// sets the window's text by that handle.

#include <cstdint>
#include <string>

namespace kal::os {

// What a host's text window does with the text it is given.
class FinestraTesto {
  public:
    virtual ~FinestraTesto() = default;
    virtual void impostaTesto(const std::string& testo) = 0;
};

// Registers the window in the handle table; the handle that the host hands to the engine.
uint32_t fnRegistraFinestraTesto(FinestraTesto* finestra);
void sbRilasciaFinestraTesto(uint32_t handle);

// Sets the text of the window behind `handle`; 0 done, -1 when the handle names no text window
// (0 is no window: nothing is shown).
int fnImpostaTestoFinestra(uint32_t handle, const char* testo);

}  // namespace kal::os
