#pragma once
// ucExDmagDenunce: the header of an agricultural worker's monthly declaration: the kind of
// declaration, the company's CIDA code and the kind of labour (both fixed once the record is
// stored), the second company type, and the supplied company's tax code, CIDA code and name when
// the declaring company is a staffing agency. The kind of labour is required.

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

class ucExDmagDenunce : public SectionFrame {
  public:
    ucExDmagDenunce();

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
    // The CIDA code and the kind of labour are open only while a new record is inserted.
    void sbAbilitaCampiSezione() override;
};

}  // namespace kal::desk::editor
