#pragma once
// The fields of a record that the cells of a grid are bound to.

namespace kal::toolbox {
class AISRecord;
}
namespace kal::ui {
class KalSpread;
}

namespace kal::desk {

// Empties every field of the record bound to a cell of the grid (rows 1 to the row count, cells
// 1 to the row's count); unbound cells, and names the record does not have, are skipped.
void sbAzzeraCampiGriglia(const ui::KalSpread& griglia, toolbox::AISRecord& record);

}  // namespace kal::desk
