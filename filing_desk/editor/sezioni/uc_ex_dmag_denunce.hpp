#pragma once
// ucExDmagDenunce: the header of an agricultural worker's monthly declaration: the kind of
// declaration, the company's CIDA code and the kind of labour (both fixed once the record is
// stored), the second company type, and the supplied company's tax code, CIDA code and name when
// the declaring company is a staffing agency. The kind of labour is required. The second company
// type is described beside it from the payroll's table of types and chosen from it with F5; the
// supplied company is chosen from the common registry with F5 on its tax code.

#include <cstdint>
#include <string>

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

class QLabel;

namespace kal::desk::editor {

// The description of a second company type of the class given (0 or 1) in
// "/usr/pag/base/tipagr"; empty for a type not there or of the other class, and, after the error
// box, when the table cannot be opened.
std::string fnDescrizioneTipoDitta(int32_t classe, int32_t codice);

class ucExDmagDenunce : public SectionFrame {
  public:
    ucExDmagDenunce();

    void Show() override;
    QLabel* Label(int indice) const { return indice == 2 ? descrizioneTipoDitta_ : nullptr; }
    void sbAggiornaTipoDitta();
    void sbListaTipiDitta();
    void sbListaAziendeSomministrate();

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
    // The CIDA code and the kind of labour are open only while a new record is inserted.
    void sbAbilitaCampiSezione() override;

  private:
    QLabel* descrizioneTipoDitta_ = nullptr;
};

}  // namespace kal::desk::editor
