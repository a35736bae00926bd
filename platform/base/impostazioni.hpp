#pragma once
// The settings and the path mapping, as the routines find them among the base library's calls.

#include "platform/env/ambiente.hpp"

namespace kal::base {

using env::KalGetEnv32;
using env::WKalChangePathNameArch;

}  // namespace kal::base
