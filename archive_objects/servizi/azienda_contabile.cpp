#include "archive_objects/servizi/azienda_contabile.hpp"

#include "platform/descriptors/uniarc01/anagrafiche_aziende.hpp"

namespace kal::archivi {

namespace cm = pds::uniarc01::conmain1;

AziendaDaRecord::AziendaDaRecord() : record_(cm::tracciato) {}

AziendaDaRecord::~AziendaDaRecord() = default;

void AziendaDaRecord::ImpostaBufferRecord(const std::string& buffer) {
    record_.ImpostaBuffer(buffer);
}

int32_t AziendaDaRecord::GetTipoModuloContabilita() {
    return static_cast<int32_t>(record_.Campo(cm::DITIPOMODCONT.nome)->Intero());
}

}  // namespace kal::archivi
