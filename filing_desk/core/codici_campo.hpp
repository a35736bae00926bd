#pragma once
// Code lists of the declaration fields: the fixed codes a coded field accepts, chosen by the
// field's name (matched exactly, with case), with their title and descriptions. A field without a
// list leaves the look-up list empty and accepts no value.

#include <string>

#include "platform/ui/vista_statica.hpp"

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

// Fills `lista` (new and empty) with the title, the header row "Codice|Descrizione" and the code
// rows of the field, in catalogue order.
void sbCaricaVistaCodiciCampo(const std::string& nomeCampo, ui::VistaStatica& lista);

// True when `valore` is a code of the field's list; `descrizione` then holds its description
// (line breaks kept), otherwise it is left as it was.
bool fnValidazioneValoreCampo(const std::string& nomeCampo, const std::string& valore,
                              std::string& descrizione);

// The description of the field's current value on one line (a line break becomes a blank), or
// an empty text.
std::string fnDescrizioneValoreCampo(const toolbox::AISRecord& record,
                                     const std::string& nomeCampo);

}  // namespace kal::desk
