#pragma once
// The code tables of the e-invoice sending register: the section of an XML file's row, the
// origin of the document, its sending state, its e-invoice document type and the signature type.
// Codes are compared exactly (case counts: "P" and "p" are two document types); a code outside a
// table reads as 0, a value outside it writes the empty text and describes as empty.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

// Section of the file a row belongs to: "A" documents (1), "N" notifications (2).
int32_t fnEnumSezioneXmlFromValue(std::string_view codice);
std::string fnValueSezioneXmlFromEnum(int32_t valore);

// Origin of the document: "P" fee notes (1), "F" invoicing (2), "E" other procedures (4).
int32_t fnEnumProvenienzaDocumentoFromValue(std::string_view codice);
std::string fnValueProvenienzaDocumentoFromEnum(int32_t valore);
std::string fnDescrizioneProvenienzaDocumento(int32_t valore, bool abbreviata = false);

// Sending state, stored as its number: 1 generated ... 128 not delivered; 16 has no description.
std::string fnDescrizioneStatoPrgFat(int32_t valore, bool abbreviata = false);

// E-invoice document type: one letter a bit value, from "P" fee note (1) to "S" San Marino
// purchase (8388608).
int32_t fnEnumTipoDocumentoPrgFatFromValue(std::string_view codice);
std::string fnValueTipoDocumentoPrgFatFromEnum(int32_t valore);
std::string fnDescrizioneTipoDocumentoPrgFat(int32_t valore, bool abbreviata = false);

// Signature type, stored as a number: only 1 reads as 1; writing 0 or 1 stores it, anything else
// leaves the field empty (an empty text here).
int32_t fnEnumTipoFirmaFromValue(int32_t numero);
std::string fnValueTipoFirmaFromEnum(int32_t valore);

}  // namespace kal::archivi
