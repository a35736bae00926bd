#include "filing_desk/core/campi_record.hpp"

#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

namespace {

constexpr int TIPO_TESTO = 0;
constexpr int TIPO_INTERO = 1;

}  // namespace

bool fnEsisteCampoRecord(const std::string& nomeCampo, const toolbox::AISRecord& record) {
    return record.Campo(nomeCampo) != nullptr;
}

int32_t fnAggiungiCampoIntero(toolbox::AISRecord& record, const std::string& nomeCampo,
                              int32_t offset, int32_t cifre) {
    record.AggiungiCampo(nomeCampo, TIPO_INTERO, offset, 2, cifre, 0);
    return offset + 2;
}

int32_t fnAggiungiCampoTesto(toolbox::AISRecord& record, const std::string& nomeCampo,
                             int32_t offset, int32_t lunghezza, int32_t larghezza) {
    record.AggiungiCampo(nomeCampo, TIPO_TESTO, offset, lunghezza,
                         larghezza > 0 ? larghezza : lunghezza, 0);
    return offset + lunghezza;
}

int32_t fnAggiungiCampoFlag(toolbox::AISRecord& record, const std::string& nomeCampo,
                            int32_t offset) {
    record.AggiungiCampo(nomeCampo, TIPO_TESTO, offset, 1, 1, 0);
    return offset + 1;
}

}  // namespace kal::desk
