#pragma once
// The code tables of the current accounts' file settings: the outcome-request option, the RiBa
// header record, the RID collection type and the file format of credit transfers and of RID
// collections. Codes compare exactly; a code outside a table reads as 0, a value outside it
// writes the empty text.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

// "0" bilateral agreements (1), "1" notice of payment asked (2), "2" not asked (3).
int32_t fnEnumOpzioneRichiestaEsitoFromValue(std::string_view codice);
std::string fnValueOpzioneRichiestaEsitoFromEnum(int32_t valore);
// "RB" (1), "IB" (2).
int32_t fnEnumTipoTracciatoRIBAFromValue(std::string_view codice);
std::string fnValueTipoTracciatoRIBAFromEnum(int32_t valore);
// " " commercial (1), "U" utilities (2), "V" fast (3).
int32_t fnEnumTipoIncassoRIDFromValue(std::string_view codice);
std::string fnValueTipoIncassoRIDFromEnum(int32_t valore);
// " " CBI (1), "S" SEPA CBI (2), "I" SEPA ISO (3), for credit transfers and RID alike.
int32_t fnEnumFormatoFileFromValue(std::string_view codice);
std::string fnValueFormatoBonificoFromEnum(int32_t valore);
std::string fnValueFormatoRidFromEnum(int32_t valore);

// Descriptions of the values (empty outside the tables), in upper case with `maiuscolo`; the
// formats also in their short form.
std::string fnDescrizioneOpzioneRichiestaEsito(int32_t valore, bool maiuscolo = false);
std::string fnDescrizioneTipoTracciatoRIBA(int32_t valore, bool maiuscolo = false);
std::string fnDescrizioneTipoIncassoRID(int32_t valore, bool maiuscolo = false);
std::string fnDescrizioneFormatoBonifico(int32_t valore, bool maiuscolo = false,
                                         bool abbreviata = false);
std::string fnDescrizioneFormatoRid(int32_t valore, bool maiuscolo = false,
                                    bool abbreviata = false);

}  // namespace kal::archivi
