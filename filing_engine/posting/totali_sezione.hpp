#pragma once
// Two services over the declaration and payroll archives: the total of an amount over the
// records of a declaration archive for a period, position and worker (removing on the way the
// company's small debit items of the codes marked for it), and the reset of the declared mark of
// a worker's authorised CIG events, so that a later run declares them again.

#include <cstdint>

namespace kal::filing {

// Adds to `totale` (7-byte decimal, not cleared first) the amounts of the records of
// "/usr/lav/<company>/<archivio>" of the year, month and INPS position (10 characters), of the
// worker when `lavoratore` (16 characters) is given, of the first and second integer when not
// -1. Record type i of `tipi` (3 characters each: two letters and a spare) is totalled at
// `offsetImporti[i]`; a `letteraSostitutiva` other than a blank replaces the second letter of
// every type. tele_rv items ('A' types) are chosen by their pay-item class with `modoVoci` (0 the
// "AUMMAS"/"MANMAS" classes, 1 the holiday and tips classes, other values all); tele_da "QV"
// records marked 'X' at 246 are left out. Opened for update (without `solaLettura`), tele_da
// loses its "AD" items of a code marked 'X' at 133 and 134 of its DM10 record whose amount at 85
// is below 0.50. 0, or 1 after an open or delete failure (shown; the total holds what was added).
int fnTotaleVociArchivioSezione(const char* archivio, int numeroTipi, const char* tipi,
                                const int32_t* offsetImporti, int azienda, char letteraSostitutiva,
                                int anno, int mese, const char* posizione, const char* lavoratore,
                                int primoIntero, int secondoIntero, char* totale, int modoVoci,
                                int solaLettura);

// Whether a tele_rv item ('A' types) of pay-item class `classe` (6 characters) takes part in a
// total with `modoVoci`, as fnTotaleVociArchivioSezione chooses them.
bool voceTeleRVAmmessa(const char* classe, int modoVoci);

// Marks not declared ('N' at 75, the 15 characters at 306 cleared) the CIG events (evcig of the
// current company folder) of the employee of the payslip key (2-byte at 3) in the year and month
// of the worker context (2-byte at 19 and 21). The NovDic form touches only the events of kind 11
// and 12. 0, also when evcig cannot be opened; -1 after a rewrite failure (shown).
int fnSegnaEventiCigNonDichiarati(const char* contesto, const char* chiaveBusta);
int fnSegnaEventiCigNonDichiaratiNovDic(const char* contesto, const char* chiaveBusta);

}  // namespace kal::filing
