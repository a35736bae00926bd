/*
 * Translates the one- or two-character codes of the account settings to numbers and back, and
 * gives their descriptions. Each table row joins a code, its number and its text, and the public
 * functions are thin lookups on one of the four tables. Descriptions pass through descritto, which
 * picks the long or short text and then the case.
 */
#include "archive_objects/pagamenti_banche/codici_conti_correnti.hpp"

#include "archive_objects/base/convertitore.hpp"

namespace kal::archivi {

namespace {

// The byte \xe8 is an accented e in Latin-1, not UTF-8, so whoever shows or stores this
// description must treat it as single-byte text.
constexpr VoceCodice kOpzioniEsito[] = {
    {"0", 1, "Secondo accordi bilaterali predefiniti"},
    {"1", 2, "E' richiesta la notifica del pagato"},
    {"2", 3, "Non \xe8 richiesta la notifica del pagato"},
};
constexpr VoceCodice kTracciatiRIBA[] = {
    {"RB", 1, "Record testata 'RB'"},
    {"IB", 2, "Record testata 'IB'"},
};
// The commercial code is one blank, not an empty text: \" \" gives 1, while \"\" matches no row
// and gives 0.
constexpr VoceCodice kIncassiRID[] = {
    {" ", 1, "RID commerciale"},
    {"U", 2, "RID Utenze"},
    {"V", 3, "RID Veloce"},
};
// The last column is the short form returned when abbreviata is set. Credit transfers and RID
// share these rows, so an edit here changes both.
constexpr VoceCodice kFormatiFile[] = {
    {" ", 1, "CBI(Corporate Banking Interbancario)", "CBI"},
    {"S", 2, "SEPA CBI(Single Euro Payments Area CBI)", "SEPA"},
    {"I", 3, "SEPA ISO(Single Euro Payments Area ISO)", "SEPA ISO"},
};

constexpr TabellaCodici opzioniEsito{kOpzioniEsito};
constexpr TabellaCodici tracciatiRIBA{kTracciatiRIBA};
constexpr TabellaCodici incassiRID{kIncassiRID};
constexpr TabellaCodici formatiFile{kFormatiFile};

}  // namespace

int32_t fnEnumOpzioneRichiestaEsitoFromValue(std::string_view codice) {
    return opzioniEsito.enumDaValore(codice);
}
std::string fnValueOpzioneRichiestaEsitoFromEnum(int32_t valore) {
    return opzioniEsito.valoreDaEnum(valore);
}
int32_t fnEnumTipoTracciatoRIBAFromValue(std::string_view codice) {
    return tracciatiRIBA.enumDaValore(codice);
}
std::string fnValueTipoTracciatoRIBAFromEnum(int32_t valore) {
    return tracciatiRIBA.valoreDaEnum(valore);
}
int32_t fnEnumTipoIncassoRIDFromValue(std::string_view codice) {
    return incassiRID.enumDaValore(codice);
}
std::string fnValueTipoIncassoRIDFromEnum(int32_t valore) {
    return incassiRID.valoreDaEnum(valore);
}
int32_t fnEnumFormatoFileFromValue(std::string_view codice) {
    return formatiFile.enumDaValore(codice);
}
std::string fnValueFormatoBonificoFromEnum(int32_t valore) {
    return formatiFile.valoreDaEnum(valore);
}
std::string fnValueFormatoRidFromEnum(int32_t valore) {
    return formatiFile.valoreDaEnum(valore);
}

namespace {
// The flag is called alto here because a parameter named maiuscolo, as in the header, would hide
// the function called below.
std::string descritto(const TabellaCodici& tabella, int32_t valore, bool alto, bool breve) {
    std::string d = tabella.descrizione(valore, breve);
    return alto ? maiuscolo(d) : d;
}
}  // namespace

std::string fnDescrizioneOpzioneRichiestaEsito(int32_t valore, bool alto) {
    return descritto(opzioniEsito, valore, alto, false);
}
std::string fnDescrizioneTipoTracciatoRIBA(int32_t valore, bool alto) {
    return descritto(tracciatiRIBA, valore, alto, false);
}
std::string fnDescrizioneTipoIncassoRID(int32_t valore, bool alto) {
    return descritto(incassiRID, valore, alto, false);
}
// With valore 2, abbreviata gives \"SEPA\" in place of the full SEPA CBI text.
std::string fnDescrizioneFormatoBonifico(int32_t valore, bool alto, bool abbreviata) {
    return descritto(formatiFile, valore, alto, abbreviata);
}
std::string fnDescrizioneFormatoRid(int32_t valore, bool alto, bool abbreviata) {
    return descritto(formatiFile, valore, alto, abbreviata);
}

}  // namespace kal::archivi
