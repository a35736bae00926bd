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

// How a description's key bytes are built, worked out once for an archive's keys: the record's
// slices copied in runs (parts that follow each other in the record as in the key are one copy),
// then the top bit flipped on the first byte of each numeric part, then the bytes of descending
// parts inverted. The key bytes are those of the description's own composition.
struct PianoChiave {
    struct Copia {
        int16_t daRecord;
        int16_t inChiave;
        int16_t lunghezza;
    };
    struct Tratto {
        int16_t inChiave;
        int16_t lunghezza;
    };
    int16_t lunghezza = 0;
    int16_t copie = 0;
    int16_t segni = 0;
    int16_t inversi = 0;
    Copia copia[MAX_PARTI_CHIAVE];
    int16_t segno[MAX_PARTI_CHIAVE];
    Tratto inverso[MAX_PARTI_CHIAVE];
};
PianoChiave pianoChiave(const DescrizioneChiave& d);
void componiChiave(const PianoChiave& p, const char* record, std::string& out);

}  // namespace kal::isam
