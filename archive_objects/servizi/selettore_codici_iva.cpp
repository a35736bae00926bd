#include "archive_objects/servizi/selettore_codici_iva.hpp"

#include "archive_objects/tabelle_iva/codici_iva.hpp"

namespace kal::archivi {

namespace {
// The view kind that the VAT codes hand to this selector.
constexpr int32_t VISTA_SELETTORE = 1;
}  // namespace

SelettoreCodiciIvaVista::SelettoreCodiciIvaVista() : codici_(std::make_unique<cUniBusCIVA>()) {}

SelettoreCodiciIvaVista::~SelettoreCodiciIvaVista() = default;

int SelettoreCodiciIvaVista::Vista() {
    codici_->SetDefault(true);
    codici_->ImpostaFldCodice(codice_);
    return codici_->Vista(tipo_ == VISTA_SELETTORE ? 0 : tipo_, true);
}

std::string SelettoreCodiciIvaVista::Buffer() {
    return codici_->Record()->Buffer();
}

}  // namespace kal::archivi
