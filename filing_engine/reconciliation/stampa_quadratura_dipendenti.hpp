#pragma once
// The per-worker reconciliation print: for each INPS position of a company (or the position of
// the filter), the items of the declaration months worker by worker with their amounts, each
// worker's totals per item code and, at the end of the position, the totals per item code of all
// workers ("Totali complessivi"). The lines come from the workers' reconciliation work file
// HOME\unieme_sta; the total-contribution lines ("10  ") get the contributions of the worker's
// tele_r "RC" records. Records go to the report as record types 3 (position heading) and 14
// (lines) of the text area of the print record.

#include "filing_engine/reconciliation/stampa_quadratura_azienda.hpp"

namespace kal::filing {

// One company (at 111 of the options): the result of the last position printed, 0 when none or
// when "/usr/pag/base/inps" does not open.
int fnStampaQuadraturaDipAzienda(char* stampa, const char* recordAzienda);

// One INPS position (its "/usr/pag/base/inps" record) over the months from the options month to
// the last month: 1 printed, 0 when atele does not open (shown).
int fnStampaQuadraturaDipPosizione(char* stampa, const char* recordAzienda,
                                   const char* recordPosizione);

// The position's code table by the selection at 163 of the options: "1" all entries blank, "2"
// the chosen codes of the options (at most 20, a blank slot stays blank); any other selection
// leaves the table empty. The table holds MASSIMO_ELENCO_CODICI entries.
void fnImpostaTabellaCodiciQuadratura(char* stampa, VoceElencoCodici* tabella);

// Adds the codes of the atele record's month and position (employees and collaborators) to the
// table, each code once, in the first entry that is blank or holds it. 0, or -1 when a work
// archive could not be filled.
int fnRaccogliCodiciQuadraturaTutti(char* stampa, const char* atele, VoceElencoCodici* tabella);

// Fills the work archive `percorso` with the lines of the atele record's month and position for
// each code of the table, and adds to the total-contribution lines ("10  ") the contributions of
// the worker's tele_r "RC" records. 0, or -1 when the work archive could not be filled or
// rewritten.
int fnCaricaQuadraturaDipPeriodo(char* stampa, const char* atele, const char* percorso,
                                 const VoceElencoCodici* tabella);

// The contributions of the worker of the work line in his tele_r "RC" records of the atele
// record's month and position: `somma` gets their bases (at 82) added, `secondo` the rates at
// 1301, 1448 and 1308 of the last record. 1 when the worker has such records, else 0.
int fnSommaRCLavoratore(int azienda, const char* atele, const char* riga, char* somma,
                        char* secondo);

// Prints the lines of the work archive worker by worker with the workers' and the position's
// totals.
void fnStampaRigheQuadraturaDip(char* stampa, const char* atele, const char* percorso,
                                VoceElencoCodici* tabella);

// 1 when the employee is among the workers of the print's worker list, else 0.
int fnIsLavoratoreSelezionato(const char* stampa, int lavoratore);

}  // namespace kal::filing
