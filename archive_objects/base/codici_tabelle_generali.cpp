/*
 * Converts the codes of the currencies and the identifiers of the general tables to numbers and
 * back, through constant tables searched row by row. The functions hold no state and add no rule
 * to the lookup, so a new code needs only a new row.
 */
#include "archive_objects/base/codici_tabelle_generali.hpp"

#include "archive_objects/base/convertitore.hpp"

namespace kal::archivi {

namespace {

// The descriptions are empty because no function here describes a currency's record type or kind;
// just the code and the value are used.
constexpr VoceCodice TIPO_RECORD_VALUTA[] = {{"1", 1, ""}, {"2", 2, ""}};
constexpr VoceCodice TIPO_VALUTA[] = {{"E", 1, ""}, {"L", 2, ""}, {"U", 3, ""}};
// The values are consecutive numbers, not bits, so they cannot be combined in a mask: 1 | 2 would
// read as 3, "MP".
constexpr VoceCodice TIPO_TABELLA[] = {
    {"RF", 1, "Regime Fiscale"},      {"CP", 2, "Cassa Previdenza"},
    {"MP", 3, "Modalità Pagamento"},  {"CM", 4, "Causali Pagamento"},
    {"UM", 5, "Unita' di misura"},    {"CD", 6, "Caratteristica Documento"},
    {"TF", 7, "Trattamento Fiscale"}, {"TP", 8, "Tipo Pagamento"},
    {"SP", 9, "Spese Accessorie"},
};
const TabellaCodici TABELLA_TIPO_TABELLA{TIPO_TABELLA};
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

std::string fnValueTipoTabellaFromEnum(int32_t tipo) {
    return TABELLA_TIPO_TABELLA.valoreDaEnum(tipo);
}
int32_t fnEnumTipoTabellaFromValue(std::string_view codice) {
    return TABELLA_TIPO_TABELLA.enumDaValore(codice);
}
std::string fnDescrizioneTipoTabella(int32_t tipo) {
    return TABELLA_TIPO_TABELLA.descrizione(tipo);
}

}  // namespace kal::archivi
