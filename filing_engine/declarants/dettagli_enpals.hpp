#pragma once
// The entertainment workers' declaration (the former ENPALS declaration, up to 2014) around its
// detail rows of "/usr/lav/%04d/exenpdet": the update-or-delete pass over a worker's or a month's
// rows, the reconciliation file that totals a position's rows worker by worker, the copy of the
// position number for the desk, and the company records of the declaration in
// "/usr/lav/base/atele" (category 'E' at 115).

#include <cstdint>

#include "filing_engine/run/esportazione.hpp"

namespace kal::filing {

// Options of the update-or-delete pass (a sum of them).
constexpr int ENPALS_CANCELLA_LAVORATORE = 1;    // every row of the worker record's key
constexpr int ENPALS_CANCELLA_NEGATIVI = 2;      // ordinary rows with a negative taxable pay
constexpr int ENPALS_CANCELLA_MESE = 4;          // every row of the month (of the filter)
constexpr int ENPALS_CANCELLA_SENZA_CODICE = 8;  // rows without a pay or event code
constexpr int ENPALS_ARROTONDA = 16;             // amounts in the company's currency
constexpr int ENPALS_LIMITA_GIORNI = 32;         // days within 26 or within the period
// What the builder asks after every worker.
constexpr int ENPALS_PULIZIA_LAVORATORE = ENPALS_CANCELLA_NEGATIVI | ENPALS_CANCELLA_SENZA_CODICE |
                                          ENPALS_ARROTONDA | ENPALS_LIMITA_GIORNI;

// The rows of the worker record's key (its year at 4, month at 2, position at 6, tax code at 16
// and progressive at 32) or, with option 4, every row of its year and month (of the first 9
// characters of the position filter of `parametri` when one is set), deleted or corrected as the
// options say. `contatore`, when given, goes up by one for every row left in the archive. Open,
// delete and rewrite failures are shown; the pass goes on with the next row.
void ExEnpals_sbAggiornaCancellaDettagliModello(int azienda, const char* parametri,
                                                const char* recordLavoratore, int opzioni,
                                                int32_t* contatore);

// Totals the company's rows of the year, month and 10-character position into the
// reconciliation archive at `percorso` (a copy of the empty exenpdet template): one record per
// worker (his tax code, progressives 1 and 1) with the sums of the pension deduction and of the
// base, additional and solidarity contributions; `totale` (7-byte decimal) receives the sum of the
// four amounts over all rows. 0 done, 1 when the work record cannot be cleared, -1 when either
// archive cannot be opened (shown).
int ExEnpals_fnFileQuadraturaScrivi(const char* percorso, int azienda, int anno, int mese,
                                    const char* posizione, char* totale);

// Copies `lunghezza` bytes: the desk takes the 9-character position number out of a 10-character
// field this way.
void sbCopiaCampo(const char* origine, char* destinazione, int lunghezza);

// Compares the entity code (4 characters) of a position record with `codice`: 0 when equal.
int fnConfrontaEnte(const char* codice, const char* posizione);

// The company's entertainment records of the period in atele, one per position of the position
// archive at `percorsoPosizioni` (area 1 the employees' positions, 2 the collaborators', 0
// "/usr/lav/base/posenp" without the entity test) whose number is filled and matches the run's
// position filter. 0 done, 1 when an archive does not open or a record cannot be written.
int fnAggiornaAteleEnpals(const char* parametri, const char* recordAzienda,
                          const char* percorsoPosizioni, int area);

// One position's atele record, over the stored one of the same key when there is one. 0 done, 1
// when the company's lavditte record or the empty record is missing or the write fails.
int fnScriviAteleEnpals(int atele, const char* parametri, const char* posizione, int area);

}  // namespace kal::filing

// The entry points of the desk, with its buffers passed through unchanged.
extern "C" {

KAL_FILING_ESPORTA void ExEnpals_sbAggiornaCancellaDettagliModelloW32(int32_t azienda,
                                                                      const char* parametri,
                                                                      const char* recordLavoratore,
                                                                      int32_t opzioni,
                                                                      int32_t* contatore);
KAL_FILING_ESPORTA int32_t ExEnpals_fnFileQuadraturaScriviW32(const char* percorso, int32_t azienda,
                                                              int32_t anno, int32_t mese,
                                                              const char* posizione, char* totale);
KAL_FILING_ESPORTA void ExEnpals_sbMatricolaEnpalsW32(const char* origine, char* destinazione,
                                                      int32_t lunghezza);

}  // extern "C"
