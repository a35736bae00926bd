#pragma once
// The special-data sections of the worker's month that are a table on the section frame: the
// parent node's explanatory text, the realignment contract, the customs officers' fund, the bonus
// of law 284, the availability indemnities of agency and on-call workers and the bonus with the
// year and month it runs from. Adding such a section is one more table here and one line in
// `sbAggiungiSezioniDatiParticolari`.

#include <map>
#include <string>

#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

// The tables of the sections, by control name ("ucDatiPart_Dazieri").
DefinizioneSezione fnDefinizioneDatiParticolari(const std::string& classe);

// Registers the makers of these sections under their class identifiers.
void sbAggiungiSezioniDatiParticolari(
    std::map<std::string, FabbricaSezione, std::less<>>& fabbriche);

}  // namespace kal::desk::editor
