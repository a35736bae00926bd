#include "archive_objects/base/codici_tabelle_generali.hpp"

#include "archive_objects/base/convertitore.hpp"

namespace kal::archivi {

namespace {

constexpr VoceCodice TIPO_RECORD_VALUTA[] = {{"1", 1, ""}, {"2", 2, ""}};
constexpr VoceCodice TIPO_VALUTA[] = {{"E", 1, ""}, {"L", 2, ""}, {"U", 3, ""}};
const TabellaCodici TABELLA_TIPO_RECORD_VALUTA{TIPO_RECORD_VALUTA};
const TabellaCodici TABELLA_TIPO_VALUTA{TIPO_VALUTA};

}  // namespace

int32_t fnEnumTipoRecordValutaFromValue(std::string_view codice) {
    return TABELLA_TIPO_RECORD_VALUTA.enumDaValore(codice);
}
std::string fnValueTipoRecordValutaFromEnum(int32_t valore) {
    return TABELLA_TIPO_RECORD_VALUTA.valoreDaEnum(valore);
}
int32_t fnEnumTipoValutaFromValue(std::string_view codice) {
    return TABELLA_TIPO_VALUTA.enumDaValore(codice);
}
std::string fnValueTipoValutaFromEnum(int32_t valore) {
    return TABELLA_TIPO_VALUTA.valoreDaEnum(valore);
}

}  // namespace kal::archivi
