#pragma once
// Whether an item row is worth writing into the UniEmens file: a row of a kind that has an amount
// field qualifies only when that amount is there; rows of kinds without one always qualify.

#include <string_view>

#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

// `tipo` is the row kind (the tele_da code "QV", "VT", ...; the tele_rv or tele_s kind letter),
// `numeroRecord` the engine's working record of the row's archive (12 tele_da, 9 tele_rv, 7
// tele_s), `riga` the row. A tele_rv "N" row of causal "P300" or "P400" with both days and other
// amount has no amount field. A row whose layout lacks the amount field does not qualify.
bool fnRigaConImporto(std::string_view tipo, int numeroRecord, const toolbox::AISRecord& riga);

}  // namespace kal::desk
