#pragma once
// The additional contractual elements of a collective agreement: sums an agreement grants once
// (an arrears amount or a one-off element of a renewal), paid in a given month and, when the
// agreement says so, proportioned to the months the person was employed in its period, less what
// earlier payslips already paid of it. The elements stand in an elements table ("teagcont", its
// records in "tabcoela") that the employee, the company or the contract names.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// Reads the record 'A' + `codice` of "/usr/pag/base/teagcont" into `record` (2,048 bytes):
// 0 found, 1 not found, -1 when the archive cannot be opened (message shown).
int fnLeggiTabellaTeagcont(int codice, char* record);

// The elements table that applies to the payslip's employee, its record left in `record`: the
// employee's own table (supplementary data), else the company's when it belongs to the company's
// agreement and variant, else the one the contract table of the payslip's agreement names. 0 when
// none applies or its record does not exist.
int fnCodiceTabellaTeagcont(CalcoloBustaContext* ctx, char* record);

// Element visitors of the elements walk (the state is a StatoVisitaContratto): the element of the
// payslip's month and year, of the state's row letter, goes on the next row with its amount
// (proportioned when the element says so). The apprentices' form takes only the main base payslip
// and the elements of the apprentice's interval. Both answer 3 (go on), 2 when the grid is full.
int fnVisitaElementoAggiuntivo(char* record, void* stato);
int fnVisitaElementoAggiuntivoApprendista(char* record, void* stato);

// The amount of an element still due to the employee: the element `importo` (7-byte decimal) is
// spread over the months from `meseInizio`/`annoInizio` to `meseFine`/`annoFine`; each month in
// which the person was paid (here, in another company under the same tax code, or in an earlier
// employment) is due at the payslip's part-time percentage; what earlier payslips paid on items
// of additional elements is taken off. Into `risultato` (7-byte decimal), never below zero.
void sbImportoElementoContrattuale(CalcoloBustaContext* ctx, char* risultato, const char* importo,
                                   int annoInizio, int annoFine, int meseInizio, int meseFine,
                                   const char* anagrafica);

// 1 when the person of tax code `codicePersona` had, at `data`, another employment in force: under
// another employee code of company `azienda` hired by `limite`, or an earlier employment recorded
// in the company's earlier-employment archive (followed into that company).
int fnRapportoInForzaAllaData(int azienda, int32_t data, int dipendente, int anno,
                              const char* codicePersona, int32_t limite);
// The termination date that a base payslip of the year of the employee of company `azienda`
// records (payslip 1920 'S'): 1 with the date in `data`, else 0.
int fnDataCessazioneDaBusta(int azienda, int dipendente, int anno, int32_t* data);

// Puts the elements of the table that applies on the payslip, from the running count (advanced):
// only when the company uses the elements tables; nothing without a table, its contract record
// or the employee's level. The apprentices' form reads the elements of the apprentices' level,
// filtered by the interval in force at the payslip's reference date.
void sbInserisciElementiTeagcont(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio);
void sbInserisciElementiTeagcontApprendista(CalcoloBustaContext* ctx, char tipoRiga,
                                            int* conteggio);

// Notices of the additional contractual elements due in the payslip's month, for the employee's
// level (kind 'N') and for the apprentice's interval: the element walk stops at the first element
// of the row letter `codice` that the main base payslip would pay, and the notice tells the user
// how the element is paid. Nothing unless the company uses the elements tables and a table, its
// contract record and the level's progressive exist.
void sbVerificaProgressioneLivello(CalcoloBustaContext* ctx, char codice);
void sbVerificaProgressioneLivelloApprendista(CalcoloBustaContext* ctx, char codice);
// Their element visitors (state: a StatoVisitaContratto): 2 (stop) after the notice, else 3.
int fnVisitaAvvisoElementoAggiuntivo(char* record, void* stato);
int fnVisitaAvvisoElementoAggiuntivoApprendista(char* record, void* stato);
// The notice of the additional contractual elements.
void sbAvvisoElementiContrattualiAggiuntivi();

}  // namespace kal::payslip
