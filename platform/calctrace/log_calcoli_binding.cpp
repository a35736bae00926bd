/*
 * Decodes the year from its two bytes at each call.
 */
#include "platform/calctrace/log_calcoli_binding.hpp"

#include "platform/core/codifiche.hpp"

namespace kal::calclog {

int annoBinding(const LogCalcoliBinding& binding) {
    return core::caricaInt16(binding.anno);
}

}  // namespace kal::calclog
