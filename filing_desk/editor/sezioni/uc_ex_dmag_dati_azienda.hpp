#pragma once
// ucExDmagDatiAzienda: the company whose agricultural declaration is open, its name and tax code
// from the company record of the period, shown only; the section writes nothing.

#include <memory>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

std::unique_ptr<SectionFrame> fnNuovaSezioneExDmagDatiAzienda();
// A company section "Dati azienda" of that class showing the company's name and tax code (display
// 1 and 0) from the company record of the period.
DefinizioneSezione fnDefinizioneDatiAziendaMostrati(const char* classe);

}  // namespace kal::desk::editor
