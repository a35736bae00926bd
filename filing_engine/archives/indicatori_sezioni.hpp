#pragma once
// The section indicators of a worker: 190 'S'/'N' flags, 0-39 stored in the mtele record, 40-189
// in the tele_r record, with the summary flags 79, 80 and 90.

namespace kal::filing {

constexpr int NUMERO_INDICATORI_SEZIONE = 190;
// The first flag the tele_r record keeps; the flags before it are the mtele record's.
constexpr int PRIMA_SEZIONE_TELE_R = 40;

// The summary flag 80 of a 190-flag area, from the additional-contribution flags: 'S' when any of
// 63-71, 77, 95 or 97 is 'S'; otherwise left as it is.
void sbImpostaIndicatoreSezioniAggiuntive(char* indicatori);
// Sets the summary flags and copies every 'S' into the records (null records are skipped).
void sbImpostaIndicatoriSezioni(char* indicatori, char* primoRecord, char* secondoRecord,
                                int opzioni);

// The 'N' defaults of the yes/no flags before the builders fill a record.
void sbImpostaIndicatoriNonPresenti(char* recordLavoratore);
void sbAzzeraIndicatoriDatiAggiuntivi(char* record);
void sbImpostaIndicatoriNonPresentiDatiAggiuntivi(char* record);

}  // namespace kal::filing
