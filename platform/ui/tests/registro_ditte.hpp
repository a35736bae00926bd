#pragma once
// The labour company register of a temporary data root, with the companies a test needs.

#include <string>
#include <utility>
#include <vector>

namespace kal::ui::prova {

// Builds /usr/lav/base/lavditte with one record of kind 'A' per (code, name); 0 done.
int creaRegistroDitte(const std::vector<std::pair<int, std::string>>& ditte);

}  // namespace kal::ui::prova
