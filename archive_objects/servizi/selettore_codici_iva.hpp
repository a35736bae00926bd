#pragma once
// The VAT-code selector: the VAT codes' own view, started on a code, through the program's view
// service. Without a view service nothing is shown and nothing is chosen.

#include <cstdint>
#include <memory>
#include <string>

#include "archive_objects/base/oggetti_esterni.hpp"

namespace kal::archivi {

class cUniBusCIVA;

class SelettoreCodiciIvaVista : public SelettoreCodiciIva {
  public:
    SelettoreCodiciIvaVista();
    ~SelettoreCodiciIvaVista() override;
    void ImpostaCodice(int32_t codice) override { codice_ = codice; }
    // The VAT codes' views by kind; the selector itself is never asked for again.
    void ImpostaTipoVista(int32_t tipo) override { tipo_ = tipo; }
    // 0 when a code was chosen (its record then in Buffer), otherwise what the view answered.
    int Vista() override;
    std::string Buffer() override;

  private:
    int32_t codice_ = 0;
    int32_t tipo_ = 0;
    std::unique_ptr<cUniBusCIVA> codici_;
};

}  // namespace kal::archivi
