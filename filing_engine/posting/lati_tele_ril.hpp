#pragma once
// The two sides of a worker's reconciliation record (tele_ril): forty slots each of code, amount,
// reconciliation flag and element number (the debit side also a secondary amount), the side a
// DM10 code is recorded on, and the records of a position's month.

#include <vector>

#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

// The repeated fields of one side; `secondario` is null on the credit side, which has none.
struct LatoTeleRil {
    const pds::Campo* codice;
    const pds::Campo* importo;
    const pds::Campo* classe;
    const pds::Campo* secondario;
    const pds::Campo* elemento;
};
inline constexpr LatoTeleRil LATO_DEBITO_RIL{
    &pds::tele_ril::RIL_CODICE_DEBITO, &pds::tele_ril::RIL_IMPORTO_DEBITO,
    &pds::tele_ril::RIL_CLASSE_DEBITO, &pds::tele_ril::RIL_IMPORTO_SECONDARIO,
    &pds::tele_ril::RIL_ELEMENTO_DEBITO};
inline constexpr LatoTeleRil LATO_CREDITO_RIL{
    &pds::tele_ril::RIL_CODICE, &pds::tele_ril::RIL_IMPORTO, &pds::tele_ril::RIL_CLASSE, nullptr,
    &pds::tele_ril::RIL_ELEMENTO};
inline constexpr int SLOT_LATO_RIL = pds::tele_ril::RIL_CODICE.ripetizioni;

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
