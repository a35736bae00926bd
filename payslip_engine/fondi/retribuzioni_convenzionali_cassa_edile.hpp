#pragma once
// The conventional pay of a building workers' fund table: the fund values the worker's gratuity,
// provision and contributions on the hourly pay its conventional pay table sets for the worker's
// contract level instead of his own, when the table names one.

#include "payslip_engine/fondi/calcolo_cassa_edile.hpp"

namespace kal::payslip {

// The conventional pay of fund table `codiceTabella` for the payslip: the conventional pay
// table's code and the table's five options, the validity date and the four conventional amounts
// of the payslip's contract level. Empty when the table names none; emptied, with the error or
// message shown, when the conventional pay table cannot be read, belongs to another contract or
// has no values valid for the payslip's month. `anagrafica` is not read.
void sbLeggiRetribuzioniConvenzionali(RetribuzioniConvenzionaliCassaEdile* convenzionale,
                                      int codiceTabella, const char* anagrafica, const char* busta);

// The conventional pay of the payslip's fund table (payslip 110) into the calculation context,
// read once for that table: the conventional pay table's code, the table's option of the
// gratuity and provision bases and the conventional hourly pay of the payslip's level. True when
// the table names a conventional pay table that fits the payslip (the code stays set).
bool fnCaricaRetribuzioneConvenzionaleCassaEdile(CalcoloBustaContext* ctx);

// When the Cassa Edile data of a payslip are set up: warns (without stopping) when the
// conventional pay table of the payslip's fund table was drawn up for a contract or level kind
// other than the worker's, or holds no values valid at the payslip's date. Silent when the table
// names none or the conventional pay table cannot be opened or has no such record.
void sbControllaRetribuzioniConvenzionaliCassaEdile(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
