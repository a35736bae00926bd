#pragma once
// ucDatiPart_SportSpet: the pay of a sport and entertainment worker's month: the days of the band
// of the years before ("Giorni fascia precedenti") on his special-data record, and two lists of
// rows of tele_s under it: "Retribuzione ordinaria" (kind "O": pay type, days worked, useful days
// in hundredths, the period and the pay; Ctrl+F8 and Ctrl+F7) and "Retribuzione speciale" (kind
// "P": the classification, cause, amount and period; Shift+F8 and Shift+F7), each with its row
// dialog. They are the rows the monthly computation writes and the UniEmens file reads.
// The worker's month record the editor hands over is kept for the special-pay dialog.

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

class ucDatiPart_SportSpet : public BrowseSection {
  public:
    ucDatiPart_SportSpet();
    toolbox::AISRecord* RecordMTele() const { return recordProprieta("RecordMTele"); }
};

}  // namespace kal::desk::editor
