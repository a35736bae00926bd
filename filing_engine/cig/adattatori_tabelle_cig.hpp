#pragma once
// The CIG weeks of the worker's month from the CIG tables (the month's event work areas), through
// the weekly coverage builder.
//
// Records are the callers' images: run parameters, payroll company record, employee record,
// supplementary data, payslip, its other data and pay items, its new-adjustment data, the
// worker's mtele "DC" record of the month and his tele_r 'RC' record.

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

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
