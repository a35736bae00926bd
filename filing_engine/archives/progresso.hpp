#pragma once
// The progress label of a run: the caller passes it as a window handle of the core handle table
// (0 = none), and the archive routines set their progress texts on it.

#include <fmt/format.h>

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/labor/finestra_testo.hpp"

namespace kal::filing {

// The label is one of the callers' text windows.
using EtichettaProgresso = labor::FinestraTesto;

// Sets the text on the label behind the handle; nothing when the handle is 0 or not a label.
void sbMostraProgresso(uint32_t finestraProgresso, std::string_view testo);

// The same with the text composed from `formato` and `valori`: composed only when there is a
// label to show it (a run without one, as the batch runs, formats nothing per worker).
template <class... Valori>
void sbMostraProgressoComposto(uint32_t finestraProgresso, fmt::format_string<Valori...> formato,
                               Valori&&... valori) {
    if (finestraProgresso == 0) return;
    sbMostraProgresso(finestraProgresso, fmt::format(formato, std::forward<Valori>(valori)...));
}

}  // namespace kal::filing
