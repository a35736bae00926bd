#pragma once
// ucLavPensionato: the pensioner worker's month. The funds withheld ("Fondi diversi", rows of
// kind "L" of tele_rv: fund code and amount), each new, changed or deleted row posted to the
// worker's reconciliation; the FPLD share and the refund, totals of the worker's reconciliation
// lines of mappings 130 and 122, kept through their detail windows.

#include <memory>

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

std::unique_ptr<BrowseSection> fnNuovaSezioneLavPensionato();

}  // namespace kal::desk::editor
