#pragma once
// The sickness and waiting-period amounts of an entertainment worker's payslip, collected by
// code "IM" into the table of amounts by code.

namespace kal::filing {

// Adds to `tabella` (the table of amounts by code) the payslip's items of the classes "ITMLDT",
// "ITIFDT", "CAREIF" (unless the injury percentage of the period is 100), and "CAREN" and
// "MCAREN" with a percentage (column 410) above 0 and below 100: one "IM" entry per payslip month
// and item dates, with the amount (column 970) and the quantity (column 130, turned from hours
// into days by the payslip's hours per day at 1230 for items in hours). Only when the payslip's
// sector record gives body "0001" at `indiceEnte`. `chiaveLavoratore` names the worker in the
// report when the table is full.
void sbTabellaImportiMalattiaSpettacolo(const char* azienda, const char* dipendente,
                                        const char* busta, const char* voci, int indiceEnte,
                                        char* tabella, const char* chiaveLavoratore);

}  // namespace kal::filing
