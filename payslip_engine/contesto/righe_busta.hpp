#pragma once
// The 40 pay-item rows of a payslip as the calculation context holds them: reaching a row, its
// item code, the first free row, and clearing a row. Every stage of the payslip reads its rows
// through these; filling a row from its item definition belongs to the pay items' own folder.

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"

namespace kal::payslip {

// The row's code (its little-endian word) and the row's start: inline, as the stages look at
// the rows' codes thousands of times a payslip.
inline char* riga(CalcoloBustaContext* ctx, int n) {
    return ctx->righeCausali[n];
}
inline const char* riga(const CalcoloBustaContext* ctx, int n) {
    return ctx->righeCausali[n];
}
inline int codiceRiga(const CalcoloBustaContext* ctx, int n) {
    return leggiParola(riga(ctx, n), pds::riga_causale_busta::RCB_CODICE);
}
// The first row without an item code; -1 when all 40 are used.
int fnPrimaRigaLibera(const CalcoloBustaContext* ctx);
// Puts row n of the table (40 or 41 rows of 368 bytes) into the cleared state.
void sbAzzeraRigaCausale(char* tabella, int n);

}  // namespace kal::payslip
