#include "platform/ui/controllo_campo.hpp"

#include "platform/toolbox/ais_record.hpp"

namespace kal::ui {

ControlloCampo::~ControlloCampo() {
    if (record_ != nullptr) record_->Detach(*this);
}

bool ControlloCampo::Aggancia(toolbox::AISRecord* record) {
    if (record_ != nullptr) record_->Detach(*this);
    record_ = nullptr;
    if (record == nullptr) return true;
    if (record->Campo(nome_) == nullptr) return false;
    record_ = record;
    return record->Attach(*this);
}

toolbox::RecordField* ControlloCampo::campo() const {
    return record_ != nullptr ? record_->Campo(nome_) : nullptr;
}

}  // namespace kal::ui
