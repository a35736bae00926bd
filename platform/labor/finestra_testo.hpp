#pragma once
// The label windows of the callers: a routine that reports progress receives the label as a
// window handle (a handle of the core handle table that names a FinestraTesto) and sets its text,
// as the suite's routines did with the window-text message. "|" separates the label's lines.

#include <cstdint>
#include <string_view>

namespace kal::labor {

class FinestraTesto {
  public:
    virtual ~FinestraTesto() = default;
    // Replaces the label's text (CP1252 bytes, "|" between lines).
    virtual void impostaTesto(std::string_view testo) = 0;
};

// Sets the text of the label behind the handle; nothing when the handle is 0 or names no label.
void sbImpostaTestoFinestra(uint32_t finestra, const char* testo);

}  // namespace kal::labor
