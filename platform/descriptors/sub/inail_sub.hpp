#pragma once
// The collaborators' INAIL table, "/usr/sub/base/inail": records of the form of the payroll
// area's ("inail", platform/descriptors/pag/inail.hpp), the kind 'E' naming for a company and a
// table code (the payslip's INAIL position) the company's insurance position with INAIL.

#include "platform/descriptors/pag/inail.hpp"

namespace kal::pds::sub_inail {

// 'S': the position's premium is no cost of the collaborators' wage-cost survey. Outside the
// field list.
inline constexpr Campo SI_SENZA_PREMIO_RILEVAZIONE{"SI_SENZA_PREMIO_RILEVAZIONE", 441, 1,
                                                   TipoCampo::Testo, 0};

}  // namespace kal::pds::sub_inail
