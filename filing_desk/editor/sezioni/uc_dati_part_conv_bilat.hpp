#pragma once
// ucDatiPart_ConvBilat: the bilateral agreements of the worker's month, rows of kind "H" of
// tele_s (code, taxable amount, variable and fixed contribution, total, month and year), listed
// and kept through "Convenzione bilaterale". The UniEmens file and the bilateral body's
// declaration read the rows from there; the section checks no row itself.

#include <memory>

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

// The section's table: no field of its own, one list of "H" rows.
std::unique_ptr<BrowseSection> fnNuovaSezioneConvBilat();

}  // namespace kal::desk::editor
