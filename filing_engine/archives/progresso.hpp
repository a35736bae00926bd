#pragma once
// The progress label of a run: the caller passes it as a window handle of the core handle table
// (0 = none), and the archive routines set their progress texts on it.

#include <cstdint>
#include <string_view>

#include "platform/labor/finestra_testo.hpp"

namespace kal::filing {

// The label is one of the callers' text windows.
using EtichettaProgresso = labor::FinestraTesto;

// Sets the text on the label behind the handle; nothing when the handle is 0 or not a label.
void sbMostraProgresso(uint32_t finestraProgresso, std::string_view testo);

}  // namespace kal::filing
