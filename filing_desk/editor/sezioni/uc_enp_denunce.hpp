#pragma once
// ucEnpDenunce: the individual declaration of an entertainment or sports worker's month (the
// former separate fund): the worker shown by tax code and names; the province of his place of
// work (F5: the towns, whose province is taken), checked against the towns' provinces; where the
// record comes from (payroll, collaborators' payroll, keyed in), shown and never changed; the
// flag of a declaration already sent; and his previous month's pay or days of the band, one or
// the other.

#include <memory>
#include <string>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

namespace kal::desk::editor {

class ucEnpDenunce : public SectionFrame {
  public:
    ucEnpDenunce();
    void Show() override;
    // Whether the towns table holds a town of the province; true when the table cannot be read
    // (the province is then not refused).
    static bool fnEsisteProvincia(const std::string& provincia);
    // F5 on the province: the towns from the province held; the chosen town's province is stored.
    void sbListaProvince();

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
};

std::unique_ptr<SectionFrame> fnNuovaSezioneEnpDenunce();

}  // namespace kal::desk::editor
