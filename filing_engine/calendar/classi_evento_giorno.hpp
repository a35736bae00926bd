#pragma once
// The event classes of a worker's day: sickness, maternity, parental and handicap leave, the
// three kinds of CIG, solidarity contracts, blood donation and the others. A class is one bit of
// a 64-bit set held as a low and a high word; the day and week builders ask whether a day's
// attendance holds an event of one class, keep the classes found in the day rows, and the daily
// calendar turns them into the three-letter event codes of the UniEmens daily calendar.

#include <cstdint>

namespace kal::filing {

constexpr int LUNGHEZZA_CODICE_EVENTO_GIORNALIERO = 3;

// 1 when at least one event slot of the employee's attendance of the day `data` (4-byte stored
// date) passes the test of the class given by exactly one bit of `bassi` or `alti`; else 0, also
// when "pres" of the current folder cannot be opened. The hours of every passing slot are added
// to `ore` (7-byte decimal) when given. With the pay-item row of a CIG event `eventoCig` (its
// pay-item code at 16), the CIG classes pass only for the event's own pay item or for "ASSCI".
int fnGiornoHaClasseEvento(int dipendente, const char* data, uint32_t bassi, uint32_t alti,
                           char* ore, const char* eventoCig);

// The same test for every employment record of the person (tax code `codiceFiscale`, 16
// characters) in force on the day, in the payroll folder of `azienda`: the result of the last
// record tested, 0 when none; -1 when the employee archive cannot be opened (shown). `ore`
// collects the hours of all the records.
int fnGiornoHaClasseEventoPersona(int azienda, const char* codiceFiscale, const char* data,
                                  uint32_t bassi, uint32_t alti, char* ore);

// The daily event code of the first class of the code table set in either word into `codice`
// (3 characters): 1; three blanks and 0 when no class of the table is set.
int fnCodiceEventoGiornaliero(uint32_t bassi, uint32_t alti, char* codice);

// 1 when the set holds a CIG class (CGO, COR, CGS, CSR, CGD, CDR, AOR, ASR); else 0.
int fnIsClasseEventoCIG(uint32_t bassi, uint32_t alti);

}  // namespace kal::filing
