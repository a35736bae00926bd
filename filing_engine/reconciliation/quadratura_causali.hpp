#pragma once
// The company reconciliation by cause: for every debit and credit cause of a month and INPS
// position the workers who carry it and the sum of the amounts, gathered from the reconciliation
// records (tele_ril of the employees, tsub_ril of the collaborators) into a work archive whose
// path the caller gives. The reconciliation window of the desk fills it row by row; the company
// reconciliation print by cause fills it for each position and prints it.
//
// The work line is the catalogue's riga_causale (256 bytes, one unique key of its first seven
// fields); the companion archive "<path>999" (contati_causale, 128 bytes) records which worker
// element was already counted for a cause.

namespace kal::filing {

constexpr int LUNGHEZZA_RIGA_CAUSALE = 256;

constexpr int LUNGHEZZA_RECORD_CONTATI = 128;

// Deletes the work archive at `percorso` (without extension) and makes it anew when it does not
// exist, and makes the companion anew. The record manager's result for the work archive (0 or
// more done).
int QuadraturaAziCau_fnFileTempCrea(const char* percorso);

// Deletes the work archive and its companion.
void QuadraturaAziCau_sbFileTempCancella(const char* percorso);

// Deletes "<percorso>999" and makes it empty: the record manager's result (0 or more done).
int fnCreaArchivioQuadraturaCau999(const char* percorso);

// Adds to the work archive the causes of the reconciliation records of the month and of the
// position of `matricola` (employees of a company with a centralised position, or of a number
// without a position number: all positions), only the causes of the DM10 section `gruppo` when
// it is above 0, else only `filtro` when given. 0 done (also when the companion does not open or
// a collaborator number has no position), -1 when the reconciliation archive or the work archive
// does not open (shown).
int QuadraturaAziCau_fnFileTempScrivi(const char* percorso, int azienda, int anno, int mese,
                                      const char* matricola, const char* filtro, int gruppo,
                                      int collaboratori);

// The debit total of the "A" lines and the credit total of the "B" lines (7-byte decimals). 0,
// -1 when the work archive does not open (shown).
int QuadraturaAziCau_fnElaboraTotali(const char* percorso, char* dare, char* avere);

// Counts one worker's cause: each of his mtele "DC" elements of the month and number (only
// element `filtroElemento` when it is 1 or more) not yet counted for the cause and kind, with its
// amount, goes into a work line. `fdContati` is the open companion.
void fnQuadraturaCauLavoratore(int fdContati, int fdLavoro, const char* percorso, int azienda,
                               int lavoratore, int anno, int mese, const char* matricola,
                               int filtroElemento, char tipo, const char* causale,
                               const char* importo, int collaboratori);

// 1 when the worker element of `mtele` carries the code of the DM10 record `recordCodice`, with
// its amount in `importo` where the code's items or section archive give one; else 0.
int fnImportoLavoratoreCodice(int azienda, int lavoratore, const char* mtele,
                              const char* recordCodice, char* importo);

// Adds the element to the work line of its kind, cause and mtele and tele_r characters (a new
// line counts 1, an existing one goes up by 1) and records the element in the companion.
void fnScriviRigaQuadraturaCau(int fdContati, int fdLavoro, const char* percorso, char tipo,
                               const char* causale, const char* importo, const char* mtele,
                               const char* teleR);

// The lines by cause of the atele record's position for the company reconciliation print
// (HOME\unieme_sta, employees and collaborators): one record of type 14 per line with section 3,
// page part 3 after them.
void sbStampaQuadraturaAziCauPosizione(char* stampa, const char* atele);

}  // namespace kal::filing
