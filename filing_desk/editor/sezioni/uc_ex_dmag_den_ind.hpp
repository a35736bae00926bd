#pragma once
// ucExDmagDenInd: the individual part of an agricultural worker's monthly declaration: the
// worker's tax code and names (shown), the sent flag, and the CIDA code of the co-obliged company
// with the Unilav code of the joint worker, open and required only while a CIDA code is given
// (without one the Unilav code is emptied).

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

class ucExDmagDenInd : public SectionFrame {
  public:
    ucExDmagDenInd();

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
};

}  // namespace kal::desk::editor
