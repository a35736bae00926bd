#pragma once
// The binding shared by the record-bound controls: the field the control edits (`KalMacro`), its
// place in its control array (`Index`) and the record it is attached to. The record tells the
// control when the stored value may have changed; the control writes the user's value back
// through the field, with the record's codecs.

#include <string>
#include <string_view>

#include "platform/toolbox/componente_campo.hpp"

namespace kal::toolbox {
class AISRecord;
class RecordField;
}  // namespace kal::toolbox

namespace kal::ui {

class ControlloCampo : public toolbox::ComponenteCampo {
  public:
    ControlloCampo() = default;
    ~ControlloCampo() override;
    ControlloCampo(const ControlloCampo&) = delete;
    ControlloCampo& operator=(const ControlloCampo&) = delete;

    void KalMacro(std::string nome) { nome_ = std::move(nome); }
    const std::string& KalMacro() const { return nome_; }
    void Index(int indice) { indice_ = indice; }
    int Index() const { return indice_; }

    // Attaches the control to the record (null detaches it); false when the record has no field
    // of the control's name, and the control then stays detached.
    bool Aggancia(toolbox::AISRecord* record);
    toolbox::AISRecord* RecordAgganciato() const { return record_; }

    std::string_view NomeCampo() const override { return nome_; }

  protected:
    // The bound field, or null when detached.
    toolbox::RecordField* campo() const;

  private:
    std::string nome_;
    int indice_ = 0;
    toolbox::AISRecord* record_ = nullptr;
};

}  // namespace kal::ui
