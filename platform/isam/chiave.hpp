#pragma once
// Keys of an archive: checking a key description against the record, and building the key bytes
// of a record. The key bytes order records as the record manager orders them: characters as
// stored, numeric parts by value, parts in the order of the description.

#include <string>

#include "platform/isam/isam.hpp"

namespace kal::isam {

// 0 when the description is valid for records of that length, else EDESCRIZIONE: one to ten
// parts, known kinds with their lengths, every part inside the record.
int verificaDescrizione(const DescrizioneChiave& d, int lunghezzaRecord);
bool ammetteDuplicati(const DescrizioneChiave& d);
int lunghezzaChiave(const DescrizioneChiave& d);
// The key bytes of the record into `out` (replaced).
void componiChiave(const DescrizioneChiave& d, const char* record, std::string& out);

}  // namespace kal::isam
