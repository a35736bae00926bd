#pragma once
// The due-dates services' environment object (`cUniEnv20`): the record layouts those services
// keep. The remittance-list archive object asks it for the record of its kinds 2, 4, 5 and 6.

#include <cstdint>
#include <memory>

#include "platform/toolbox/ais_record.hpp"

namespace kal::labor::duesvc1 {

// The record of the remittance lists whose kinds the due-dates services manage.
inline constexpr int32_t RECORD_DISTINTE = 10;

class cUniEnv20 {
  public:
    // An empty record of layout `numero`; null for a layout the services do not keep.
    std::unique_ptr<toolbox::AISRecord> LoadRecord(int32_t numero) const;
};

}  // namespace kal::labor::duesvc1
