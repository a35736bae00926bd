#pragma once
// The two sides of a worker's reconciliation record (tele_ril): forty slots each of code, amount,
// reconciliation flag and element number (the debit side also a secondary amount), the side a
// DM10 code is recorded on, and the records of a position's month.

#include <vector>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

struct LatoTeleRil {
    int codici, importi, flag, secondari, elementi;  // secondari -1: none
};
inline constexpr LatoTeleRil LATO_DEBITO_RIL{13, 173, 453, 980, 1260};
inline constexpr LatoTeleRil LATO_CREDITO_RIL{493, 653, 933, -1, 1340};
inline constexpr int SLOT_LATO_RIL = 40;

// The side of `codice` (a terminated text of up to 4 characters; for the pay variation "11  "
// the pay-item code that decides the side follows from the sixth character) with its DM10 table
// record in `recordCodice` (512 bytes). Null when the code is blank or missing from the tables.
const LatoTeleRil* fnLatoCodiceTeleRil(const char* codice, std::vector<char>& recordCodice);

// The slot of the side holding the 4-character code with the element number; -1 when none.
int fnSlotVoceTeleRil(const char* record, const LatoTeleRil& lato, const char* codice,
                      int elemento);

// Compacts both sides of the record (slots with a code and a zero amount cleared).
void sbCompattaTeleRil(char* record);

// The position number the reconciliation records of the 10-character position code carry: 0
// when the company has a centralised position (the records of every position).
int fnNumeroPosizioneTeleRil(int azienda, const char* posizione);

// The records "A" of the month in key order through the open tele_ril (position number 0: every
// position).
std::vector<std::vector<char>> fnRecordMeseTeleRil(isam::ArchivioAperto& archivio, int anno,
                                                   int mese, int numeroPosizione);

}  // namespace kal::filing
