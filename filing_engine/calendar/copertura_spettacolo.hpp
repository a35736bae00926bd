#pragma once
// The coverage of the daily calendar of sports and entertainment workers: from 2015 their day
// records carry, day by day and week by week, whether the day is worked ('X'), covered by an
// event ('0'), or, for a vertical or mixed part-time worker, a day outside his schedule ('D');
// days inside a periodic event of the timetable resumption take that event from the day before.

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// Reviews the coverage of the worker's day records of family `famiglia` ('A' the declaration's
// calendar, 'U' the UniEmens-CIG days) and kind `tipo` ('C' the month's days: key bytes 2 to 35
// of `chiaveLavoratore`; 'P' the previous month's: key bytes 2 to 33, any pay-data number).
// `righe` is the event work area the days were built from, `altriDatiBusta` the payslip's other
// data (may be null), `mtele` the worker's mtele record. The payslip's pay items are not read.
// 0 done or not applicable (before 2015, not an entertainment worker, no day classes); -1 when
// tele_cg or the attendance cannot be opened ("Errore <%d> in apertura archivio: %s"); 1 when a
// record cannot be written (shown by the record writer; the pass stops there).
int fnRivediCoperturaSpettacolo(const RigaEvento* righe, const char* parametri, const char* azienda,
                                const char* dipendente, const char* busta,
                                const char* altriDatiBusta, const char* causali, const char* mtele,
                                const char* chiaveLavoratore, char famiglia, char tipo);

}  // namespace kal::filing
