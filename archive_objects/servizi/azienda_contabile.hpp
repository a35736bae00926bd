#pragma once
// The company of the accounting products, read from the company record the caller holds (record
// 2 of the descriptor "ConMain1").

#include "archive_objects/base/oggetti_esterni.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

class AziendaDaRecord : public AziendaContabile {
  public:
    AziendaDaRecord();
    ~AziendaDaRecord() override;

    void ImpostaBufferRecord(const std::string& buffer) override;
    // 1 the module limited to 32,767 subjects; 0 when the record does not say.
    int32_t GetTipoModuloContabilita() override;

  private:
    toolbox::AISRecord record_;
};

}  // namespace kal::archivi
