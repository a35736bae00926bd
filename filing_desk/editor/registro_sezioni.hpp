#pragma once
// The sections the editor can host, by class identifier. A tree node's key names its class:
// "KalFilingDesk.uc" followed by the key, where a key beginning with "Dma" or "DatiPart" and
// ending with "_P" or "_C" loses that ending, so that one section serves the declared month and
// the previous one. A key whose class is not registered hosts nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kal::desk::editor {

class ControlloSezione;

// The class identifier of the section of a node key.
std::string fnClasseSezione(std::string_view chiave);
// 1 for a section of the previous month (key ending in "P"), 0 otherwise.
int32_t fnPeriodoSezione(std::string_view chiave);

using FabbricaSezione = std::function<std::unique_ptr<ControlloSezione>()>;

// Registers (or replaces) the maker of a class; an empty maker removes the class. Answers the
// maker the class had before (empty when it had none), so that it can be put back.
FabbricaSezione registraSezione(const std::string& classe, FabbricaSezione fabbrica);
// A new section of the class, hidden and without parent; null when the class is not registered.
std::unique_ptr<ControlloSezione> creaSezione(const std::string& classe);

}  // namespace kal::desk::editor
