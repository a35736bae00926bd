#pragma once
// The entertainment and sports workers' declaration (former ENPALS, up to 2014) of one company and
// month: for every entertainment position of the employees' ("pag") or collaborators' ("sub")
// payroll, the flagged workers' payslips of the month become detail rows of
// "/usr/lav/%04d/exenpdet" and each worker with rows left gets one "EC" record in
// "/usr/lav/%04d/mtele".

#include <cstdint>

#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/declarants/archivi_dma.hpp"

namespace kal::filing {

// The "EC" worker record of mtele.
constexpr int LUNGHEZZA_LAVORATORE_ENPALS = 2048;

// Area 1 employees, 2 collaborators: builds the company's entertainment workers of the month of
// `parametri`, position by position; an archive that does not open is shown and ends the company.
void sbMensilizzazioneEnpalsAzienda(const char* parametri, const char* recordAzienda, int area,
                                    uint32_t finestraProgresso);

// The flagged workers of one entertainment position. 0, or 1 when an archive cannot be opened
// (shown).
int fnMensilizzazioneEnpalsPosizione(const char* parametri, const char* recordAzienda,
                                     const char* posizione, int area, uint32_t finestraProgresso);

// One worker of one position, into the worker-record archive `mtele` (an open handle) through
// the work buffer `recordLavoratore` (LUNGHEZZA_LAVORATORE_ENPALS bytes).
void sbMensilizzazioneEnpalsDipendente(int mtele, char* recordLavoratore, const char* parametri,
                                       const char* recordAzienda, const char* dipendente,
                                       const char* posizione, uint32_t finestraProgresso);
void sbMensilizzazioneEnpalsCollaboratore(int mtele, char* recordLavoratore, const char* parametri,
                                          const char* recordAzienda, const char* collaboratore,
                                          const char* posizione, uint32_t finestraProgresso);

// Clears the worker record and fills its key, surname and first name. 1 when the record cannot
// be cleared, else 0.
int fnImpostaMteleEnpals(const char* parametri, char* recordLavoratore, const char* dipendente,
                         const char* posizione, int progressivo);

// Looks for the worker's "EC" record of the period for the position: 1 with the stored record
// copied into `recordLavoratore`, 0 when there is none.
int fnCercaMteleEnpals(int mtele, char* recordLavoratore, const char* posizione);

// The company's location code (2 characters) from its unified master record; nothing copied
// when the record is missing.
void sbCodiceSedeDaAnagraficaUnica(int azienda, char* destinazione);

// 1 when the master record carries the entertainment or sports worker flag "S" (1856).
int fnIsCollaboratoreSpettacolo(const char* anagrafica);

// 1 when the qualification code of the employee (323) or collaborator (198) is not zero; else 0
// and, with `avvisa` not zero, the four-line warning in the company's report.
int fnVerificaCodiceQualificaDipendente(const char* recordAzienda, const char* dipendente,
                                        int avvisa);
int fnVerificaCodiceQualificaCollaboratore(const char* recordAzienda, const char* collaboratore,
                                           int avvisa);

}  // namespace kal::filing
