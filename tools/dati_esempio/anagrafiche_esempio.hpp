#pragma once
// The masters of the sample's employees, changed in place after the installation wrote them.

#include <functional>

namespace kal::strumenti {

// Hands every employee master (records 'A' of each company's "dip") to `cambia` and rewrites it.
// 0 done, 1 when the companies cannot be read or a master cannot be rewritten.
int aggiornaAnagraficheDipendenti(const std::function<void(char* anagrafica)>& cambia);

}  // namespace kal::strumenti
