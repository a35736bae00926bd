#pragma once
// The CIG section archive tele_cig ("/usr/lav/<company>/tele_cig") seen from the DM10 codes: the
// section of a code, the sections whose items go to tele_cig, and the removal of a period's
// tele_cig records on request of the declaration editor.

namespace kal::filing {

// The section number (2-byte at 191) of the DM10 record of `codice` (4 characters, or fewer
// ending with a terminator), the record copied into `record`
// (512 bytes) when given; with no code, the section of the record given. 0 when the code is not
// in the tables.
int fnSezioneCodiceDM10(const char* codice, char* record);

// 1 when the code's section is routed to tele_cig: 15, 17, 18, 20, 21, 23, 25.
int fnIsSezioneTeleCig(const char* codice);
// 1 for the sections 17, 20, 23.
int fnIsSezioneCig17_20_23(const char* codice);
// 1 for the sections 16, 19, 22, 24.
int fnIsSezioneCig16_19_22_24(const char* codice);

// Deletes the tele_cig records of kind `tipo` (2 characters), period, INPS position (10
// characters) and tele_cig progressive; after each "AD" or "AC" record its item code is cleared
// from the company reconciliation (pay-data progressive `progressivo`, the tele_cig progressive as
// element number). 0 done (also with nothing to delete), -1 when the archive cannot be opened or
// a record deleted (shown; what was deleted stays deleted).
int fnSezioneUniEmens_CancellaFileTeleCig(int azienda, const char* tipo, int anno, int mese,
                                          const char* posizione, int progressivo,
                                          int progressivoTeleCig);

}  // namespace kal::filing
