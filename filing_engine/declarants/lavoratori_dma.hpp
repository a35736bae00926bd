#pragma once
// The public-sector (former INPDAP) workers of the monthly computation: the worker record "IC" of
// /usr/lav/<company>/mtele, one per worker and entity/seat assignment, the deletion of a worker's
// old records with their pay records and detail rows, and the company record "I" of
// /usr/lav/base/atele written before and after the worker loop. The worker record has the
// catalogue's layout "mtele_i" (2,048 bytes, blank layout 19).

#include <cstdint>

namespace kal::filing {

// The section flags of the worker in work: 0-39 belong to the worker record, 40-189 to its pay
// record. Cleared at the start of each worker record and read by the pay record builder.
constexpr int NUMERO_INDICATORI_DMA = 190;
inline char IndicatoriSezioniDma[NUMERO_INDICATORI_DMA] = {};

// Deletes the worker's "IC" records of the month in mtele (handle `fdMtele`, open for update)
// whose entity and seat are those given, each after its pay records "IC" and "IP" of tele_r and
// their detail rows of tele_f1. A failure is shown and the scan goes on; a worker record stays
// when tele_r cannot be opened, a pay record when tele_f1 cannot be opened.
void fnCancellaDichiarazioneLavoratoreDma(int fdMtele, const char* parametri,
                                          const char* lavoratore, int ente, int sede);

// Builds and writes the worker record "IC" of the worker `dmadip` for (entity, seat) into
// `record` (2,048 bytes) through the open mtele `fdMtele`, taking over the stored record of the
// same worker, entity and seat; `progressivo` receives the record's progressive. 0 done, 1
// failure (buffer or write).
int fnCostruisciRecordMteleDma(int fdMtele, char* record, const char* parametri,
                               const char* dmaditte, const char* dmadip, const char* dipendente,
                               int ente, int sede, int* progressivo);

// The company record "I" of the month in /usr/lav/base/atele. Phase 2 (before the worker loop)
// marks the declaration kind and copies the company codes (from `dmaditte` when given, from the
// unified register record `anagrafica` and from the labour-area company record); phase 3 (after
// it) copies the codes of the first worker record whose entity is the company itself. 0 done,
// 1 failure (shown).
int fnScriviRecordAteleDma(const char* parametri, const char* anagrafica, const char* dmaditte,
                           int fase);

// The public-sector step of the month for the company of `dmaditte`: the workers without
// entity first (unless the run filters an entity, 2-byte integer at 11 of the options), then
// for each entity of dmaenti its workers without seat (unless the run filters a seat, at 13)
// and those of each of its seats in dmasedi. The company register record and the run's second
// company selection (`numero`, `elenco`) are accepted and not used.
void sbCalcoloDipendentiDma(char* parametri, const char* anagrafica, const char* dmaditte,
                            int numero, int riservato, const char* elenco, uint32_t finestra);

// The worker loop for one (entity, seat): for each dmadip worker of that assignment (only
// `lavoratore` when given) its old records are deleted, and for its payroll employees in force
// in the month the worker record and the pay records are built. 1 when at least one payroll
// employee was processed, 0 otherwise; 1 also when mtele cannot be opened (shown).
int fnElaboraLavoratoriDma(const char* parametri, const char* dmaditte, const char* lavoratore,
                           int ente, int sede, uint32_t finestra);

// Adds each payslip of kind 'A' or 'B' of the month of employee `codiceDipendente` into the pay
// record of the worker record. 1 when a payslip was processed, else 0 (also, silently, when the
// payslips cannot be opened).
int fnElaboraBusteLavoratoreDma(const char* recordLavoratore, const char* parametri,
                                const char* dmaditte, int codiceDipendente, const char* dipendente,
                                const char* dmadip, uint32_t finestra);

}  // namespace kal::filing
