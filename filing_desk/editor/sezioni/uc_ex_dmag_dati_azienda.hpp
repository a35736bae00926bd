#pragma once
// ucExDmagDatiAzienda: the company whose agricultural declaration is open, its name and tax code
// from the company record of the period, shown only; the section writes nothing.

#include <memory>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

std::unique_ptr<SectionFrame> fnNuovaSezioneExDmagDatiAzienda();

}  // namespace kal::desk::editor
