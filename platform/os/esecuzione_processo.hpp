#pragma once
// Starting another program and waiting for its end: an argument vector (never a shell command
// line), the working folder, the caller's environment.

#include <optional>
#include <string>
#include <vector>

namespace kal::os {

// The program's exit code (128 + the signal's number when a signal ended it), or none when it
// could not be started.
std::optional<int> EseguiEAttendi(const std::string& programma,
                                  const std::vector<std::string>& argomenti,
                                  const std::string& cartellaLavoro);

}  // namespace kal::os
