#pragma once
// The labels of the payslip fields that the calculation log names by offset, for each of the four
// records of the log's record table.

#include <string_view>

namespace kal::payslip {

enum class RecordLog {
    Busta = 0,
    Anagrafica = 1,
    NuovoConguaglio = 2,
    AltriDati = 3,
};

// The label of the field at `offset` of that record, or an empty view when it has none.
std::string_view descrizioneCampoLog(RecordLog record, int offset);

}  // namespace kal::payslip
