#pragma once
// Sickness inside the weeks of a wage-supplement (CIG) event: the event's own sickness code
// ("MV6", "MV7", "MV8" or another) takes the place of the generic "MAL" in the week groups and in
// the event list of the worker's tele_r record, the sickness amount is shared out by days, every
// sickness day gets its "AP" day record in tele_cg, and the amount is filed as the coded item
// S116/S117/S118 and posted under the DM10 code E775.
//
// The event is one of the payslip's CIG authorisations (its carrier): number, code, start and
// end, and its month and year of reference. The day table is the worker's history work area,
// one row per day.

#include <cstdint>

#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {

// 1 for the sickness codes "MAL", "RIC", "MAS", "RIS", "EMO", "RIE"; else 0.
int fnIsCodiceMalattia(const char* codice);

// 1 when one of the nineteen day codes of week group `gruppo` (0 to 5) of `teleR`, up to the
// first empty one, is `codice` (3 characters); else 0.
int fnSettimanaContieneCodice(int gruppo, const char* teleR, const char* codice);

// 1 when the day `giorno` is the first of its month, is not a Sunday, is a Saturday or has the day
// code "FES", and the week group of its week in `teleR` holds "MV6", "MV7" or "MV8"; else 0.
int fnIsPrimoDelMeseInSettimanaMV(int32_t giorno, const char* codiceGiorno, const char* teleR);

// The event hours of the first row from `dal` to `al` (day numbers) whose event hours are not zero
// and whose day pay and event pay differ: 1 and `importo` set; 0 when there is none.
int fnImportoPrimoGiornoPeriodo(const RigaEvento* righe, const char* parametri, int32_t dal,
                                int32_t al, core::Dec* importo);

// The CIG week flag (158) of the day record `teleCG` from the week groups of `teleR` that have the
// week number of `giorno`: '2' for a group flagged 'X' or '2', '1' for one flagged '1'.
void sbSegnaSettimanaCIG(const char* teleR, char* teleCG, int32_t giorno, const char* busta);

// 1 when `giorno` lies 0 to 2 days after the payslip's date at 23, the employee's attendance
// record of the day in "/usr/pag/<azienda>/pres" marks it not worked ('N' at 87) and a week group
// of `teleR` with the day's week number has the CIG flag '1' or '2'; else 0.
int fnIsGiornoNonLavoratoSettimanaCIG(int azienda, int32_t giorno, const char* busta,
                                      const char* teleR);

// Counts over the days of the month of the event's start: A the days whose day pay and event
// pay differ; C those of them without an MV qualifier (0x10000, 0x20000, 0x40000); B those of them
// inside the event whose day the payslip's authorisations give the event's code.
void sbContaGiorniEvento(const RigaEvento* righe, const char* parametri, const char* busta,
                         const AutorizzazioneCIG* evento, int* contaA, int* contaB, int* contaC);

// Puts `nuovoCodice` in place of `daSostituire` in the week groups and the event list of
// `teleR`, and shares the sickness amount of the worker's 'R' record (863) out to the event:
// `indice` (-1 at the first call of a month) and `totale` carry the "MAL" slot and the month's
// sickness total from one event to the next; `importo` receives the event's share. 1 when a code
// was replaced on days of the event, else 0.
int fnSostituisciMalattiaSettimane(const RigaEvento* righe, const char* parametri, char* teleR,
                                   const char* teleRR, const char* daSostituire,
                                   const char* nuovoCodice, const char* busta,
                                   const AutorizzazioneCIG* evento, int* indice, core::Dec* totale,
                                   core::Dec* importo);

// Writes an "AP" day record into the company's tele_cg for every sickness day of the event, from
// the employee's attendance and the day table; `righeAzienda` is the run's company-level table
// (may be null: read as zero). An entertainment worker's stored days only have their "MAL" slot
// renamed. 1 when a write failed (shown), else 0; 0 also when tele_cg or pres cannot be opened.
int fnScriviGiorniMalattiaTeleCG(const RigaEvento* righe, const RigaEvento* righeAzienda,
                                 const char* parametri, const char* azienda, const char* dipendente,
                                 const char* datiSupplementari, const char* busta,
                                 const AutorizzazioneCIG* evento, const char* teleR);

// Files the event's sickness amount as the worker's coded item (S116, S117, S118 for "MV6",
// "MV7", "MV8", blank code otherwise) with the event number and the month and year of the
// payslip's date at 35, and records it in the worker's reconciliation under the same code.
// The answer of fnAggiornaVoceTeleRV; 0 when the item cannot be cleared.
int fnScriviVoceMalattiaCIG(const char* parametri, const char* busta, const char* mtele,
                            const char* teleR, core::Dec importo, const AutorizzazioneCIG* evento);

// Posts the amount under the DM10 code E775 for the worker of `mtele`. 1.
int fnPostaVoceE775(const char* parametri, const char* mtele, core::Dec importo);

}  // namespace kal::filing
