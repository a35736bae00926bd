#include "platform/labor/due_svc1.hpp"

#include "platform/descriptors/uniarc01/distinte.hpp"

namespace kal::labor::duesvc1 {

std::unique_ptr<toolbox::AISRecord> cUniEnv20::LoadRecord(int32_t numero) const {
    // Every kind's lists lie in the one company archive "CNTDIS": these kinds' record has the
    // same fields in the same places as the others'.
    if (numero != RECORD_DISTINTE) return nullptr;
    return std::make_unique<toolbox::AISRecord>(pds::uniarc01::distinte::tracciato);
}

}  // namespace kal::labor::duesvc1
