#pragma once
// The special-data sections of the worker's month whose data are rows of tele_s with a year, a
// month or two and the pay they refer to: ucDatiPart_Esatt, the tax-collection arrears (kind
// "D", listed under "Arretrati" and kept through "Arretrati"), and ucDatiPart_Ante95, the
// pre-1995 funds' arrears (kind "E", "Arretrati") and union contributions of the funds' year
// (kind "B", "Contr. sindacali anno fondi"); ucDatiPart_PremiRis, the result bonuses recovered
// for 2011 (kind "L", "Recupero premi 2011", month and company and territorial amounts). Each list
// shows its months by name; the UniEmens file reads the rows from there.

#include <memory>

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

std::unique_ptr<BrowseSection> fnNuovaSezioneEsatt();
std::unique_ptr<BrowseSection> fnNuovaSezioneAnte95();
std::unique_ptr<BrowseSection> fnNuovaSezionePremiRis();

}  // namespace kal::desk::editor
