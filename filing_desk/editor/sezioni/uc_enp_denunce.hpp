#pragma once
// ucEnpDenunce: the individual declaration of an entertainment or sports worker's month: the
// worker shown by tax code and names, and the flag of a declaration already sent.

#include <memory>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

std::unique_ptr<SectionFrame> fnNuovaSezioneEnpDenunce();

}  // namespace kal::desk::editor
