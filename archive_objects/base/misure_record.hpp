#pragma once
// Measures of a record object over its fields, for the classes that append run-time fields after
// the stored record.

#include <cstdint>

#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

// Start plus length of the record's last field in field order, whatever its length: where a
// field appended next begins.
int16_t fnPosizioneFineRecord(const toolbox::AISRecord& record);
// Start plus length of the last field whose length is greater than 0; 0 when none has.
int16_t fnLunghezzaBufferRecord(const toolbox::AISRecord& record);

}  // namespace kal::archivi
