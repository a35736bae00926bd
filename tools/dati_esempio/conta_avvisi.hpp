#pragma once
// The numbered warnings of a computation report.

#include <string_view>

namespace kal::strumenti {

// The number of warnings in a report's text: each warning's first line starts with its number
// before the colon ("   2    :  ..."); its further lines, the company headings and the blank
// lines carry none.
int contaAvvisi(std::string_view report);

}  // namespace kal::strumenti
