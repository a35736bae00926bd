#pragma once
// Code lists of the declaration fields: the fixed codes a coded field accepts, chosen by the
// field's name (matched exactly, with case), with their title and descriptions. A field without a
// list leaves the look-up list empty and accepts no value.

#include <string>
#include <utility>
#include <variant>

#include "platform/ui/vista_statica.hpp"

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

// What a few lists choose their rows by: nothing, a number (the declaration year of MTTR_PER,
// the pension fund of DM2_E1COMPARTO), a text ("UniemensCig" for the wage-supplement requests),
// a Boolean, or the year and the relationship type. Nothing counts as 0 against a number,
// differs from "UniemensCig" and is False as a Boolean.
using ParametroListaCodici =
    std::variant<std::monostate, long, std::string, bool, std::pair<long, std::string>>;

// Fills `lista` (new and empty) with the title, the header row "Codice|Descrizione" and the code
// rows of the field, in catalogue order; the lists that read a parameter choose their rows by it.
void sbCaricaVistaCodiciCampo(const std::string& nomeCampo, ui::VistaStatica& lista,
                              const ParametroListaCodici& parametro = {});

// True when `valore` is a code of the field's list; `descrizione` then holds its description
// (line breaks kept), otherwise it is left as it was.
bool fnValidazioneValoreCampo(const std::string& nomeCampo, const std::string& valore,
                              std::string& descrizione,
                              const ParametroListaCodici& parametro = {});

// The description of the field's current value on one line (a line break becomes a blank), or
// an empty text.
std::string fnDescrizioneValoreCampo(const toolbox::AISRecord& record,
                                     const std::string& nomeCampo);

}  // namespace kal::desk
