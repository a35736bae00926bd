#pragma once
// Routing of a posting by its section number: the declaration archive, the record kind and key
// that the posting builds, how a record read from the archive is compared with the posting and
// how a new record is numbered.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// The archive groups of the sections.
enum class GruppoSezione { Nessuno, TeleDA, TeleCig, TeleR, TeleP, TeleRV, TeleS, TelRVTmp };

struct InstradamentoSezione {
    GruppoSezione gruppo = GruppoSezione::Nessuno;
    char tipo[2] = {' ', ' '};  // two letters (tele_da, tele_cig) or the letter alone
    int lunghezza = 0;          // record length
    int layout = 0;             // blank layout number
};

// Where the section goes in the pass (1 or 2); Nessuno for the sections without archive.
InstradamentoSezione instradamentoSezione(int sezione, int passo);

// Writes the target archive of Sezione, Passo and Azienda into PathArchivio; empty for the
// sections without archive.
void fnPathArchivioSezione(VoceDM10* voce);

// Initialises RecordArchivio with the section's blank layout and writes the record kind and the
// key fields. 0 when the blank layout fails or the section has no archive, else 1.
int fnImpostaRecordSezione(VoceDM10* voce);

// Compares a record read from the target archive with the posting: 1 it is the posting's record,
// 2 it lies past the posting's key, 3 same key range but another item. With `soloChiave` the
// code and text comparisons are skipped.
int fnConfrontaRecordSezione(const VoceDM10* voce, const char* record, int soloChiave);

// Numbers the new record in RecordArchivio: the number, 0 when the section creates no record,
// negative when the archive cannot be read (shown).
int fnNuovoRecordSezione(VoceDM10* voce);

}  // namespace kal::filing
