#pragma once
// The pieces of the entertainment workers' detail rows ("/usr/lav/%04d/exenpdet") that a
// payslip's scan needs: the contribution recoveries' relief code, the payslip tests of the
// worker's pay, the waiting and holiday days, the relief cap, the accrual period of an additional
// pay and the event rows that take their share of pay and contributions out of the ordinary rows.

#include "filing_engine/declarants/dettagli_enpals_record.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

// The first pay item (up to the first zero code) whose definition carries the personalisation
// "SPREC1" to "SPREC5": 1 with the relief code "2A" to "6A" in `codice` (2 characters) and the
// item's amount (970) with its sign inverted in `importo` (7-byte decimal); 0 when the list ends
// first. The employees' definitions are in "/usr/pag/base/causa", the collaborators' in
// "/usr/sub/base/causa".
int fnCodiceAgevolazioneSprec(const char* busta, const char* voci, char* codice, char* importo);
int fnCodiceAgevolazioneSprecCollaboratore(const char* busta, const char* voci, char* codice,
                                           char* importo);

// Whether the worker has sickness or injury in the payslip's month: 1 as soon as a payslip of
// kind 'A' or 'B' of the year, worker and month in "/usr/pag/%04d/buste" carries the sickness
// (119) or injury (199) flag "S", or an item "ALCIN", "FIMIN", "FIOTT", "DOSAN", "DOSAH", or
// "MCAREN" at a percentage above 0 and below 100; 0 otherwise; -1 when the payslips cannot be
// opened (shown).
int fnBustaConEventiMalattia(const char* azienda, const char* busta);

// 1 for a full-time daily worker: the payslip is not part-time and the master's type at 170 is
// "3" with the flag at 664 "S".
int fnIsGiornalieroTempoPieno(const char* dipendente, const char* busta);
// 1 for a part-time payslip of a worker whose part-time kind (312) is "I".
int fnIsPartTimeTipoI(const char* dipendente, const char* busta);

// The days of the waiting-period items ("MCAREN" at no percentage or at exactly 100) and of the
// holiday items ("FERET", "FERSO", "FECSO") of all 40 items into `totale` (7-byte decimal);
// items in hours are turned into days by the payslip's hours per day (1230), three decimals.
void sbGiorniCarenza(const char* busta, const char* voci, char* totale);
void sbGiorniFerie(const char* busta, const char* voci, char* totale);

// Caps the relief (7-byte decimal, in place) at the six contribution amounts of the other data
// from 1427 (employees) or from 1350 (collaborators).
void sbLimitaAgevolazione(const char* altriDati, char* agevolazione);
void sbLimitaAgevolazioneCollaboratore(const char* altriDati, char* agevolazione);

// The row code of the additional pay whose class the definition's personalisation (133) is of:
// "TR" the 13th, "QR" the 14th, "GR" the 15th and 16th; null for any other item. `mensilita`,
// when given, receives 13 to 16.
const char* fnCodiceMensilitaAggiuntiva(const char* definizione, int* mensilita);

// Sets the period of the row to the accrual year of the additional pay of the definition (the
// month after the company's last accrual month (13th 393, 14th 389, 15th 411, 16th 413) of the
// year before the payslip's, to the end of that month of the payslip's year; from January when it
// is 12), within the payslip's hiring (1540) and end-of-employment (1765) dates, and adds to the
// row's days the whole part of the days of `quantita`: by the definition's unit (77) months
// ("M") of the master's days (650), days ("G") times 12, hours ("H") times 12 divided by the
// master's hours (657; 305 for the part-time personalisations of a part-time payslip, or of the
// month's part-time base payslip of the same hiring) times the master's days. The days added;
// -1 when the definition is of no additional pay.
int fnPeriodoMensilitaAggiuntiva(const char* azienda, const char* dipendente, const char* busta,
                                 const char* definizione, core::Dec quantita, char* riga);

// Turns the worker's absence events of `tabella` into rows of "/usr/lav/%04d/exenpdet" (company
// code at 1 of `azienda`): each event first takes its share of the taxable pay, of the three
// contributions and of the relief out of the first ordinary row of its month, then becomes a
// row of its own after the worker's last (key from the worker record `recordLavoratore`, the rest
// from the blank `modello`), and its table row is cleared. Failures are shown and the build goes
// on.
void sbScriviDettagliEventi(const char* parametri, const char* azienda, const char* dipendente,
                            const char* recordLavoratore, const char* modello, char* tabella);

// 1 when the contribution type (2 characters) is one of the types of the computation's list;
// `fnIsTipoContribuzioneElencoQualifica` the same for the qualification's list ("A0", "B1", "B2",
// "C1", "C2", "D1", "D2"), 0 for a qualification record with "5" at 1310.
int fnIsTipoContribuzioneElenco(const char* tipo);
int fnIsTipoContribuzioneElencoQualifica(const char* qualifica, const char* tipo);

// The row's contribution kind (34) from the payslip's contribution type and qualification record,
// left as it is when the payslip has no qualification code (1747) or either cannot be read; then
// the code at 37 (master at 1719) and the qualification code at 35 (master at 323).
void sbImpostaTipoContribuzioneEnpals(const char* azienda, const char* dipendente,
                                      const char* busta, char* riga);
int fnImpostaQualificaDettaglio(const char* azienda, const char* dipendente, const char* busta,
                                char* riga);
// Widens the row's period to the payslip's period (1969, 1973).
void sbImpostaPeriodoDettaglio(const char* busta, char* riga);

// Builds or updates the row of position slot `slot` (0 to 9) of an employee payslip: pay code,
// days (only for the payslip's first slot, `primoSlot` not zero), events of the slot into
// `tabella`, qualification, period, taxable pay, contributions net of the relief, the share of
// the additional pays moved into their rows, the relief capped at the contributions. The slot's
// taxable pay in `altriDati` is lowered by the additional pays moved out. Failures are shown and
// the row concerned is left as it was.
void sbScriviDettaglioEnpalsDipendente(const char* parametri, const char* azienda,
                                       const char* dipendente, const char* busta, char* altriDati,
                                       const char* voci, int slot, const char* recordLavoratore,
                                       const char* modello, int primoSlot, char* tabella);

// The same for a collaborator payslip: always a row of its own, contribution kind "3" ("5" for a
// contract of code "09", "4" for "13"), the contributions of the collaborators' parts net of the
// relief, the period of the payslip within the contract and the declaration month.
void sbScriviDettaglioEnpalsCollaboratore(const char* parametri, const char* azienda,
                                          const char* collaboratore, const char* busta,
                                          const char* altriDati, const char* voci, int slot,
                                          const char* recordLavoratore, const char* modello);
// Widens the row's period to the collaborator payslip's one (1540 to 1554) within the contract
// (master at 56 and 843, else the end-of-employment date 1765) and the declaration month.
void sbImpostaPeriodoDettaglioCollaboratore(const char* parametri, const char* collaboratore,
                                            const char* busta, char* riga);

}  // namespace kal::filing
