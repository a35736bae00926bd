/*
 * Reads the environment at each call; "1" and "10" both switch it on.
 */
#include "filing_desk/core/debug_attivo.hpp"

#include <cstdlib>

namespace kal::desk {

bool fnIsDebugAttivo() {
    const char* valore = std::getenv("KALDEBUG");
    return valore != nullptr && valore[0] == '1';
}

}  // namespace kal::desk
