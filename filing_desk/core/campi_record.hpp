#pragma once
// Builders of record layouts defined in code: each appends one field at the offset given and
// answers the offset that follows it, so that a layout is laid down field after field from 0.

#include <cstdint>
#include <string>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

// True when the record has a field of that name.
bool fnEsisteCampoRecord(const std::string& nomeCampo, const toolbox::AISRecord& record);
// A 2-byte integer with its display digits: offset + 2.
int32_t fnAggiungiCampoIntero(toolbox::AISRecord& record, const std::string& nomeCampo,
                              int32_t offset, int32_t cifre);
// A text of `lunghezza` bytes shown on `larghezza` characters (the length when 0 or less):
// offset + length.
int32_t fnAggiungiCampoTesto(toolbox::AISRecord& record, const std::string& nomeCampo,
                             int32_t offset, int32_t lunghezza, int32_t larghezza);
// A 1-character text: offset + 1.
int32_t fnAggiungiCampoFlag(toolbox::AISRecord& record, const std::string& nomeCampo,
                            int32_t offset);

}  // namespace kal::desk
