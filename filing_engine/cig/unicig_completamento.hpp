#pragma once
// The completion of a worker's UniEmens-CIG elements after his 'U' daily calendar is built
// (coverage, event identifier, tax-deduction flags, family allowances, the reminder of a
// previous-month element), and the per-company passes over them: the cap of their CIG totals and
// the worked-day correction of the 'U' calendar.
//
// The elements of a worker and kind K are the unicig_r records with family 'U', kind K and bytes
// 2 to 33 of his mtele record, from 1 at 34 and 0 at 36 onwards, whatever their values at 34 and
// 36. The calendar days of an element are the tele_cg 'U' days of its bytes 0 to 35 whose day
// number lies between the day of the month of its first and of its last day.

namespace kal::filing {

// Completes the worker's elements of kind `tipo` ('C' or 'P') of family `famiglia` ('U').
// `mtele` his mtele record; `dipendente`, `supplementare`, `busta` and `altriDati` the employee
// master, employee supplementary, payslip and the payslip's other data. Each element is written
// once; a write failure ends the scan. Always 0 (unicig_r that cannot be opened: nothing done).
int fnCompletaElementiUnicig(const char* parametri, const char* mtele, const char* dipendente,
                             const char* supplementare, const char* busta, const char* altriDati,
                             char famiglia, char tipo);

// Clears `*coperto` when one of the merged weeks of the worker's elements of the kind has a
// week number and a coverage other than '1'; left as it is when nothing is merged or unicig_r
// cannot be opened. The flag's value.
int fnSettimaneUnicigCoperte(const char* parametri, const char* mtele, int* coperto, char famiglia,
                             char tipo);

// Clears `*coperto` when a day of the element's range that holds an event has a coverage type
// other than '1'; nothing when tele_cg cannot be opened. The flag's value.
int fnGiorniUnicigCoperti(const char* parametri, const char* elemento, int* coperto);

// Takes the identifier kind and identifier of the element from the first slot with a code of the
// last day of its range that holds an event. 1 when a day of the range was met, else 0 (also
// when tele_cg cannot be opened).
int fnIdentificativoDaCalendario(const char* parametri, char* elemento);

// 1 when a day of the element's range holds an event and is not worked; else 0 (also when
// tele_cg cannot be opened).
int fnGiornoEventoNonLavorato(int azienda, const char* elemento);

// Writes to the company's report the reminder that the element's event belongs to the month
// before the declaration's.
void sbMessaggioUnicigMesePrecedente(const char* parametri, const char* dipendente,
                                     const char* elemento);

// Caps the CIG totals of the worker's elements of kind `tipo` at his monthly share of the
// reference amount: the excess comes off the first largest CIG total. 0 done or nothing to do;
// 1 when unicig_r cannot be opened ("Errore <%d> in apertura archivio: %s").
int fnQuadraImportiCigUnicig(const char* parametri, const char* mtele, char tipo);

// Turns into not worked the worker's worked 'U' days of the declaration month and of the month
// before that lie outside every element's range or hold no event. 0 done (also when tele_cg
// cannot be opened); -1 when unicig_r cannot be opened ("Errore <%d> in apertura archivio: %s").
int sbGiorniLavoratiUnicig(const char* parametri, const char* mtele);

}  // namespace kal::filing
