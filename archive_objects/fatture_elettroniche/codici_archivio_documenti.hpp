#pragma once
// The code tables of the document archive: the 78 kinds of archived document (books, registers,
// invoices, tax returns), stored as their number in four digits, with their descriptions and the
// line of products they belong to, and the archiving state, one letter a bit value.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

// Document kind: "0001" 1 ... "3048" 3048; a code not in the list reads as 0 (exact comparison:
// "1" and "01" are none), a number not in it writes the empty text and describes as empty.
int32_t fnEnumTipoDocumentoArcDocFromValue(std::string_view codice);
std::string fnValueTipoDocumentoArcDocFromEnum(int32_t tipo);
std::string fnDescrizioneTipoDocumentoArcDoc(int32_t tipo);
// The line of a kind: 1 the accounting books and VAT registers (1-15, 19-28), 3 the tax returns
// and communications (3001-3008, 3010, 3011, 3019, 3021-3023, 3033, 3041, 3045-3048), else 0.
int32_t fnLineaDocumentoArcDoc(int32_t tipo);

// Archiving state: "I" 1, "D" 2, "A" 4, "E" 8, "N" 16.
int32_t fnEnumStatoArchiviazioneFromValue(std::string_view codice);
std::string fnValueStatoArchiviazioneFromEnum(int32_t stato);

}  // namespace kal::archivi
