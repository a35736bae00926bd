/*
 * Translates the one-letter codes of customers and suppliers to numbers, and the numbers back to
 * letters and Italian descriptions. Each family is a constant array of rows wrapped in a
 * `TabellaCodici`, and the functions are thin calls into its linear, first-match lookup. The
 * exception is the record type, whose euro letters share their values with the plain ones and so
 * need code of their own on the way back.
 */
#include "archive_objects/base/codici_clienti_fornitori.hpp"

namespace kal::archivi {

namespace {

// The euro forms follow the plain ones: a value gives back the plain letter.
constexpr VoceCodice TIPO_RECORD[] = {
    {"C", 1, "Cliente", {}, "Clienti"},
    {"F", 2, "Fornitore", {}, "Fornitori"},
    {"D", 1, "Cliente", {}, "Clienti"},
    {"G", 2, "Fornitore", {}, "Fornitori"},
};
// The letters have meaning only within their own table: "F" is fictitious here, but supplier,
// female or natural person in the others. The values are distinct powers of two.
constexpr VoceCodice DITTA_INDIVIDUALE[] = {
    {"N", 1, "Persona giuridica"}, {"D", 2, "Dogana"},          {"E", 4, "Intracomunitario"},
    {"F", 8, "Fittizio"},          {"S", 16, "Persona fisica"},
};
// The values equal the ASCII codes of the letters, unlike the powers of two in the neighbouring
// tables.
constexpr VoceCodice SESSO[] = {{"M", 77, "Maschio"}, {"F", 70, "Femmina"}};
constexpr VoceCodice SOGGETTO_RESIDENTE[] = {
    {"R", 1, "Residente"}, {"N", 2, "Non residente"}, {"E", 4, "Residente CEE"}};
constexpr VoceCodice TIPO_SOGGETTO[] = {{"T", 1, "Titolare partita IVA"},
                                        {"N", 2, "Non titolare partita IVA"}};
constexpr VoceCodice NATURA_CF[] = {{"F", 1, "Persona fisica"}, {"S", 2, "Società"}};

}  // namespace

// The tables only view the arrays above, which have static storage and so outlive them. A
// namespace-level const would be local to this source; the extern declarations in the included
// header are what make these names visible elsewhere.
const TabellaCodici TABELLA_TIPO_RECORD_CF{TIPO_RECORD};
const TabellaCodici TABELLA_DITTA_INDIVIDUALE{DITTA_INDIVIDUALE};
const TabellaCodici TABELLA_SESSO{SESSO};
const TabellaCodici TABELLA_SOGGETTO_RESIDENTE{SOGGETTO_RESIDENTE};
const TabellaCodici TABELLA_TIPO_SOGGETTO{TIPO_SOGGETTO};
const TabellaCodici TABELLA_NATURA_CF{NATURA_CF};

int32_t fnEnumTipoRecordCFFromValue(std::string_view codice) {
    return TABELLA_TIPO_RECORD_CF.enumDaValore(codice);
}

std::string fnValueTipoRecordCFFromEnum(int32_t tipo, bool euro) {
    // Written by hand because a lookup by value stops at the first matching row: 1 would always
    // give "C" and 2 always "F", never "D" or "G".
    if (tipo == 1) return euro ? "D" : "C";
    if (tipo == 2) return euro ? "G" : "F";
    return {};
}

std::string fnDescrizioneCliFor(int32_t tipo, bool plurale, bool minuscoloTesto,
                                bool maiuscoloTesto) {
    // The plural is chosen first and the casing applied to the result: 2 with plural and upper
    // case goes from "Fornitori" to "FORNITORI". An unknown type stays empty through both steps.
    return conCasing(TABELLA_TIPO_RECORD_CF.descrizione(tipo, false, plurale), minuscoloTesto,
                     maiuscoloTesto);
}

int32_t fnEnumDittaIndividualeFromValue(std::string_view codice) {
    return TABELLA_DITTA_INDIVIDUALE.enumDaValore(codice);
}
std::string fnValueDittaIndividualeFromEnum(int32_t valore) {
    return TABELLA_DITTA_INDIVIDUALE.valoreDaEnum(valore);
}
std::string fnDescrizioneDittaIndividuale(int32_t valore) {
    return TABELLA_DITTA_INDIVIDUALE.descrizione(valore);
}

int32_t fnEnumSessoFromValue(std::string_view codice) {
    return TABELLA_SESSO.enumDaValore(codice);
}
std::string fnValueSessoFromEnum(int32_t valore) {
    return TABELLA_SESSO.valoreDaEnum(valore);
}

int32_t fnEnumSoggettoResidenteFromValue(std::string_view codice) {
    return TABELLA_SOGGETTO_RESIDENTE.enumDaValore(codice);
}
std::string fnValueSoggettoResidenteFromEnum(int32_t valore) {
    return TABELLA_SOGGETTO_RESIDENTE.valoreDaEnum(valore);
}
// The two flags take no part: the descriptions have one form.
std::string fnDescrizioneSoggettoResidente(int32_t valore, bool, bool) {
    return TABELLA_SOGGETTO_RESIDENTE.descrizione(valore);
}

int32_t fnEnumTipoSoggettoFromValue(std::string_view codice) {
    return TABELLA_TIPO_SOGGETTO.enumDaValore(codice);
}
std::string fnValueTipoSoggettoFromEnum(int32_t valore) {
    return TABELLA_TIPO_SOGGETTO.valoreDaEnum(valore);
}
std::string fnDescrizioneTipoSoggetto(int32_t valore, bool, bool) {
    // As for residence, the unnamed flags are accepted and ignored; these rows hold no short form.
    return TABELLA_TIPO_SOGGETTO.descrizione(valore);
}

int32_t fnEnumNaturaCFFromValue(std::string_view codice) {
    return TABELLA_NATURA_CF.enumDaValore(codice);
}
std::string fnValueNaturaCFFromEnum(int32_t valore) {
    return TABELLA_NATURA_CF.valoreDaEnum(valore);
}
std::string fnDescrizioneNaturaCF(int32_t valore, bool, bool) {
    return TABELLA_NATURA_CF.descrizione(valore);
}

}  // namespace kal::archivi
