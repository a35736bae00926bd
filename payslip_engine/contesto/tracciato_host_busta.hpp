#pragma once
// The blocks a caller hands to a payslip operation (host structure, grid of pay-item rows, payslip
// record), as both payslip engines take them: their layout lives with the record layouts.

#include "platform/descriptors/home/tracciato_host_busta.hpp"

namespace kal::payslip {
using namespace ::kal::pds::host_busta;
}  // namespace kal::payslip
