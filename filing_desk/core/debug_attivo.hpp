#pragma once
// The maker's debug switch: the environment variable KALDEBUG beginning with "1".

namespace kal::desk {

// The variable is read whole, whatever its length.
bool fnIsDebugAttivo();

}  // namespace kal::desk
