#pragma once
// The 40 pay-item rows of a payslip in the calculation context: fill a row from its definition,
// clear, remove, compact, refill, insert by personalisation or period, find, remove by
// personalisation. Rows stay compact: used 'T' rows first, then 'C' rows, then free rows (code 0),
// so that scans stop at the first free row. A row never goes past row 39. Reaching, reading and
// clearing a row are the context's (righe_busta.hpp).
//
// Routines of causali/righe_causali that stages below the pay items apply too, so they sit here, in
// the sickness, injury and leave events's folder, where every stage that uses them can see them.

#include "payslip_engine/contesto/righe_busta.hpp"

#include <string_view>

namespace kal::payslip {

struct CalcoloBustaContext;

// Fills row n from the definition (2,048-byte `CausaRecord`); the caller sets code, type,
// description, kind letter and unit. The board and lodging rows of a domestic worker (VITALL,
// INDSOS) get their days, an ASSIND row of an employee who has it its percentage, a parental-leave
// row its percentage from the employee's INPS indemnity table, and a parental or violence-victim
// leave row not yet valued in the month its daily pay from the leave's statement (and it is set). 0
// when it ran to the end; -1 when a leave row has no usable INPS indemnity table (told; the row is
// left as filled so far).
int fnCaricaRigaCausale(CalcoloBustaContext* ctx, int n, const char* definizione);
// Sets row n from the definition: its code, the row type given, description, kind letter and unit,
// then the rest of the definition's columns (`fnCaricaRigaCausale`, whose answer it gives).
int sbImpostaRigaDaDefinizione(CalcoloBustaContext* ctx, int n, const char* definizione, char tipo);
// The first definition of the personalisation into the row that carries it or the first free row:
// 1 and the row index, 0 when there is no definition or no row.
int fnInserisciCausalePersonalizzazione(CalcoloBustaContext* ctx, const char* testo, int* riga,
                                        int lunghezza);
// The row of an item for one period (code, or the first definition of the personalisation when
// the code is 0); marker mode 1 takes only rows marked 'X', 0 only rows not marked 'X', other
// any row. 1 and the row index, 0 no row or definition, -1 archive error.
int fnInserisciCausalePeriodo(CalcoloBustaContext* ctx, int codice, const char* testo,
                              int lunghezza, const char* inizio, const char* fine, int* riga,
                              int modoMarcatura);
// Inserts the first definition of the personalisation whose byte at `posizione` is `carattere`:
// the code found (also when no row was free), 0 when none.
int fnInserisciCausalePersonalizzazioneCampo(CalcoloBustaContext* ctx, const char* testo, int* riga,
                                             int lunghezza, int posizione, char carattere);
// Code, type, description, kind letter and unit of a row from its definition.
void intestaRiga(char* r, const char* definizione, char tipo);

}  // namespace kal::payslip
