#pragma once
// The absence events (sickness, injury, maternity, leave, donations and similar) of an
// entertainment worker's month, collected into the table of 30 rows of 72 bytes (the catalogue's
// "tabella_spettacolo": code, days, taxable amount, period, payslip month) that the detail rows
// of the declaration turn into event rows: the events of the payslip's pay items, of the
// event payslips of the month and of the injury records, with the working days of an event
// period counted on the worker's calendar.

#include "filing_engine/declarants/eventi_infortunio.hpp"
#include "filing_engine/declarants/tabella_importi_spettacolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::filing {

// What the rehearsal items ("PROVA " and "PROVA1") of a payslip give.
struct ProveEnpals {
    core::Dec importo;     // total amount
    core::Dec giorni;      // total quantity in days
    bool contano = false;  // a "PROVA1" item was found: its days count as contribution days
    char classe = ' ';     // the one-character class (129) of the last rehearsal definition
};

// 1 when the sickness items of the employee are kept in hours: by the unit of the "ITMLDT" item of
// his agreement, else (no such item) when his 2-byte value at 237 is zero and he is paid by the
// hour (type "1" at 170) or the payslip is part-time.
int fnMalattiaInOre(const char* dipendente, const char* busta);

// The events of the payslip's pay items for position slot `slot`, when the slot's body in the
// payslip's sector ("/usr/pag/base/tabae", code at 150) is "0001": sickness and waiting periods
// ("IM"), donations ("DS"), leaves ("AC", "AB"), added into `tabella`; the rehearsal items into
// `prove` (set to zero first). 1 when the items were scanned; 0 when the sector is missing or the
// slot is of another body. `chiaveLavoratore` (may be null) names the worker when the table is
// full. The pay items are not changed.
int fnRaccogliEventiDaVoci(const char* azienda, const char* dipendente, const char* busta,
                           const char* voci, int slot, ProveEnpals* prove, char* tabella,
                           const char* chiaveLavoratore);

// The events of the worker's event payslips ('M' and 'N') of the payslip's year and month in
// "/usr/pag/%04d/buste" (company code at 1 of `azienda`): maternity "MT", leaves "AF", "AB",
// "AC" and sickness "IM", with their days (counted on the calendar when the payslip carries
// none) and period. An archive that cannot be opened is shown and adds nothing.
void sbRaccogliEventiMalattia(const char* azienda, const char* dipendente, const char* busta,
                              char* tabella, const char* chiaveLavoratore);

// Counts the working days from the date `dataInizio` to the date `dataFine` (occurrence
// `periodo` of repeated dates) of the absence record (month at 41, year at 43) on the worker's
// calendar of the event's month and of the month before, adds them to `totale` (7-byte decimal)
// and returns the count; 0 when the calendar is missing.
int fnContaGiorniEvento(const char* azienda, const char* dipendente, const char* busta,
                        const char* evento, char* totale, const pds::Campo& dataInizio,
                        const pds::Campo& dataFine, int periodo = 0);

// Writes into `giorni` the day kinds of the month before the event's month followed by those of
// the event's month (the grid's fillers dropped), from calendar `codiceCalendario` of
// "/usr/pag/base/calenda" with the company's patron saint marked; for January the December of
// the year before comes from the calendar of the worker's master of that year. `giorni` holds at
// least 64 characters. The length of the month before; -2 when the calendar record is missing;
// 0 when the calendars cannot be opened ("Errore <%d> in apertura archivio:
// /usr/pag/base/calenda" shown).
int fnGiorniCalendarioMese(const char* azienda, const char* evento, int codiceCalendario,
                           char* giorni, int lavoratore);

}  // namespace kal::filing
