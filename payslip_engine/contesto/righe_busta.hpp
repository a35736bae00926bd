#pragma once
// The 40 pay-item rows of a payslip as the calculation context holds them: reaching a row, its
// item code, the first free row, and clearing a row. Every stage of the payslip reads its rows
// through these; filling a row from its item definition belongs to the pay items' own folder.

namespace kal::payslip {

struct CalcoloBustaContext;

// The row's code (its little-endian word) and the row's start.
int codiceRiga(const CalcoloBustaContext* ctx, int n);
char* riga(CalcoloBustaContext* ctx, int n);
const char* riga(const CalcoloBustaContext* ctx, int n);
// The first row without an item code; -1 when all 40 are used.
int fnPrimaRigaLibera(const CalcoloBustaContext* ctx);
// Puts row n of the table (40 or 41 rows of 368 bytes) into the cleared state.
void sbAzzeraRigaCausale(char* tabella, int n);

}  // namespace kal::payslip
