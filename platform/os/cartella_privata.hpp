#pragma once
// The user's private temporary folder: "<TMPDIR or /tmp>/kal-<uid>", owner-only (0700). Work
// files that hold a user's data or secrets live under it, never in the shared temporary folder
// under a name another user could predict and take first.

#include <string>

namespace kal::os {

// The folder, created when missing; empty when it cannot be made safe (it exists but is not a
// folder of ours, or its mode cannot be set to 0700).
std::string fnCartellaTemporaneaPrivata();
// The same user's folder "<base>/kal-<uid>" below another temporary folder `base`.
std::string fnCartellaPrivataIn(std::string base);

// A new folder of a unique name "<prefisso>XXXXXX" in the private folder; empty on failure.
std::string fnCreaCartellaUnica(const std::string& prefisso);

}  // namespace kal::os
