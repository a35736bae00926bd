#pragma once
// The information items of a solidarity-fund record (fonsol, 2,048 bytes) for the months it
// flags: the item code at 680 and the amount at 688 of the record, with the identifier "N",
// filed for the worker of a declaration record together with their reconciliation line. The
// record carries five years (2-byte integers at 610, 612, ... 618), each with twelve month flags
// (characters at 620 + 12k, January first; a blank leaves the month out).

namespace kal::filing {

// With a payslip (`busta`, kind at 7, year at 1 and month at 5): one item of the payslip's year
// and month. Without: one item for every flagged month in which the employee (`dipendente`,
// number at 2) has a base or additional payslip. `chiaveLavoratore` is the worker's declaration
// record the items are filed for (tele_r or mtele, the worker key at 0-35). 1 when an item was
// written, else 0. `recordAzienda` is the payroll company record.
int fnVociTeleRVDaFlagMese(const char* parametri, const char* recordAzienda, const char* dipendente,
                           const char* busta, const char* chiaveLavoratore, const char* fondo);

}  // namespace kal::filing
