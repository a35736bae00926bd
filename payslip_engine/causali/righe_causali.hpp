#pragma once
// The 40 pay-item rows of a payslip in the calculation context: fill a row from its definition,
// clear, remove, compact, refill, insert by personalisation or period, find, remove by
// personalisation. Rows stay compact: used 'T' rows first, then 'C' rows, then free rows (code 0),
// so that scans stop at the first free row. A row never goes past row 39. Reaching, reading and
// clearing a row are the context's (righe_busta.hpp).

#include "payslip_engine/contesto/righe_busta.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Reads the row's definition again and refills it: 1 done, else the reader's answer (row kept).
int fnRicaricaRigaCausale(CalcoloBustaContext* ctx, int n);
// Replaces the row of the personalisation by its definition, with the amount (when given and
// positive) as unit value and amount; the row is set and the table compacted.
void fnImpostaRigaPersonalizzazione(CalcoloBustaContext* ctx, const char* testo, char tipoRiga,
                                    const char* importo);
// The row of the personalisation (or the first free row) refilled from its definition of sign
// '-', with the value rounded to the payslip currency as its locked unit value; an item the
// payslip kind excludes leaves the row empty.
void sbImpostaRigaCausalePersonalizzazione(CalcoloBustaContext* ctx, const char* testo,
                                           const char* valore);
// The same, copying its unit value and amount to the outputs given (either may be null).
int fnImportoRigaPersonalizzazione(const CalcoloBustaContext* ctx, const char* testo,
                                   char* unitario, char* importo);
// Removes every used row whose personalisation begins with the text (and, for the second, whose
// sign is `segno`), then compacts once when any went.
void sbEliminaRighePersonalizzazione(CalcoloBustaContext* ctx, const char* testo);
void sbEliminaRighePersonalizzazioneTipo(CalcoloBustaContext* ctx, const char* testo, char segno);

}  // namespace kal::payslip
