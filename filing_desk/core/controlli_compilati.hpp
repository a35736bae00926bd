#pragma once
// Whether the controls of a section show any data of their record: the editor marks the
// section's node as filled with it.

#include <QWidget>
#include <vector>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

// True when one of the controls, visited in order, is bound to a field of the record that holds
// a value: inputs, displays, combos, tax-code inputs and notes by their field, municipality
// inputs by any of their four fields, grids by any cell. A check box (or a check cell) counts
// only when its field differs from its unchecked value. False when the record or the collection
// is missing; other controls are skipped.
bool fnControlliCompilati(const toolbox::AISRecord* record, const std::vector<QWidget*>* controlli);

}  // namespace kal::desk
