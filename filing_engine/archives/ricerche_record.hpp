#pragma once
// Look-ups of a worker's records in the declaration archives of a company.

namespace kal::filing {

// 1 when mtele holds, for the parameters' year and month (and position filter), a record whose
// kind begins with the parameters' section letter, or any record for the letter 'T'; 0 otherwise
// or when mtele cannot be opened.
int fnEsisteDenunciaPeriodo(const char* parametri);

// The worker's mtele record of a kind and month, by position (or across positions when
// `posizione` is null or blank), worker code and first progressive. 1 found (record filled), 0
// not, -1 when mtele cannot be opened.
int fnCercaRecordMtele(int azienda, const char* tipo, int anno, int mese, const char* posizione,
                       const char* lavoratore, int progressivo, char* record);

// Exact read of the worker's tele_r record of a kind and second progressive (third 0), the rest
// of the key from `recordChiave`. 1, 0, -1.
int fnEsisteRecordTeleR(int azienda, const char* recordChiave, const char* tipo,
                        int secondoProgressivo, char* record);

// The worker's exdmag record whose kind letter (44) is `letteraTipo`. 1, 0, -1.
int fnCercaRecordExDmag(int azienda, char letteraTipo, int anno, int mese, const char* posizione,
                        const char* lavoratore, int intero, char* record);

// The worker's tele_s record of kind letter `lettera` under the key record: with `progressivo`
// -99 on entry the one whose period contains the period that `record` holds at 228/232,
// otherwise the one with week number `settimana` (277) or event number `evento` (243); -1 for
// none. `progressivo` receives the third progressive of each record passed. 1 found (record
// filled), 0 not.
int fnCercaRecordTeleS(int azienda, char lettera, const char* recordChiave, char* record,
                       int settimana, int evento, int* progressivo);

// Writes a tele_s record (add, else rewrite). 0 done, 1 on failure.
int fnScriviRecordTeleS(int azienda, const char* record);

// The 16-character worker code of the company's employee. 0 found, 1 otherwise.
int fnLeggiCodiceLavoratore(const char* parametri, int dipendente, char* codice);

}  // namespace kal::filing
