#pragma once
// The CIG tables of the worker's month under the names the monthly builders use: the CIG work
// block is the workable-day table of the daily calendar, a CIG table is one of the month's event
// work areas, and loading a table writes its days into the worker's daily calendar (tele_cg).
// The weeks of the tables, the CIG event records of the calendar and the UniEmens-CIG elements
// are the weekly coverage builder, the event-record builder and the element builder themselves.
//
// Records are the callers' images: run parameters, payroll company record, employee record,
// supplementary data, payslip, its other data and pay items, its new-adjustment data, the
// worker's mtele "DC" record of the month and his tele_r 'RC' record.

#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"
#include "filing_engine/calendar/eventi_cig_tele_cg.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/cig/unicig_elementi.hpp"

namespace kal::filing {

// Prepares the month's CIG work block of the worker: his workable days over the payslip's week
// window. 0 done, 1 when the attendance cannot be opened or the day classes cannot be built.
inline int sbPreparaTabelleCig(GiornoLavorabile* blocco, const char* parametri, const char* azienda,
                               const char* dipendente, const char* /*supplementari*/,
                               const char* busta, const char* altriDati) {
    return fnCostruisciGiorniLavorabili(blocco, parametri, azienda, dipendente, busta, altriDati);
}

// Loads one CIG table into the worker's daily calendar: `modo` 0 every day, 0x200000 only the
// days with an event, 4 the 'U' days of the UniEmens-CIG elements. 0 done, 1 when tele_cg cannot
// be opened or a day cannot be written.
inline int sbCaricaTabellaCig(const RigaEvento* tabella, const GiornoLavorabile* blocco,
                              const char* parametri, const char* recordLavoratore, char* teleR,
                              const char* azienda, const char* dipendente,
                              const char* supplementari, const char* busta,
                              const char* /*nuovoConguaglio*/, int modo) {
    return fnCostruisciCalendarioGiornaliero(tabella, blocco, parametri, recordLavoratore, teleR,
                                             azienda, dipendente, supplementari, busta, modo);
}

// The CIG event records of the worker's daily calendar for the days of kind `tipo` ('C' the
// declaration month, 'P' the previous month). 0 done, 1 on an archive failure.
inline int sbSettimaneCigRecord(const char* parametri, const char* teleR, const char* azienda,
                                const char* dipendente, const char* supplementari,
                                const char* busta, char tipo) {
    return fnCostruisciRecordEventiCig(parametri, teleR, azienda, dipendente, supplementari, busta,
                                       tipo);
}

// The UniEmens-CIG elements of family `famiglia` ('U') and kind `tipo` ('C' or 'P') split from
// the base element of the worker's weeks. The element builder finds the worker by the key of
// his tele_r record `teleR`.
inline int sbSezioniCigUniemens(const char* parametri, const char* azienda, const char* teleR,
                                const char* dipendente, const char* supplementari,
                                const char* busta, const char* causali, char famiglia, char tipo) {
    return fnCostruisciElementiUnicig(parametri, azienda, teleR, dipendente, supplementari, busta,
                                      causali, famiglia, tipo);
}

// The weeks of one table through the weekly coverage builder. `famiglia` 'U': the UniEmens-CIG
// walk, whose one pass writes both the 'UC' weeks and the 'UP' weeks of the earlier month, so
// that `tipo` does not change it; 'A' with `tipo` 'C': the walk of the payslip's range; 'A' with
// 'P': the previous-month pass, whose current range starts on the first day of the declaration
// month. 0 done, 1 when the attendance archives cannot be opened, -1 for an unknown letter.
int sbSettimaneCig(RigaEvento* tabella, const char* parametri, const char* azienda,
                   const char* dipendente, const char* supplementari, const char* busta,
                   const char* altriDati, const char* causali, const char* nuovoConguaglio,
                   int fdMtele, const char* recordLavoratore, char famiglia, char tipo);

// The CIG weeks of the month from one CIG table: the walk that takes only the days with an
// event. -1 when the walk fails, 1 when the table holds event days in force (their weeks were
// written), 0 when there was nothing to write.
int fnSettimaneCigMese(RigaEvento* tabella, const char* parametri, int fdMtele,
                       const char* recordLavoratore, const char* azienda, const char* dipendente,
                       const char* supplementari, const char* busta, const char* altriDati,
                       const char* causali, const char* nuovoConguaglio);

}  // namespace kal::filing
