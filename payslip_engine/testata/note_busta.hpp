#pragma once
// The payslip's own notes in the four note lines of the context: the period of a leave of
// absence, and on the payslip that closes an employment the reminders to pay, or to recover, what
// remains of the tax-assistance (730) adjustment.

#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr const char* NOTA_DEBITO_730 =
    "Versare autonom. le imposte residue per Assistenza Fiscale. ";
inline constexpr const char* NOTA_CREDITO_730 =
    "Recuperare autonom.il credito residuo per Assistenza Fiscale";

// The company's four note lines (its note record in the company archive) into the context's note
// lines, over whatever they held; blank lines for a company without notes. 0 done; 1 when the
// archive cannot be read (shown; the lines are left blank).
int sbNoteDittaBusta(CalcoloBustaContext* ctx);

// Puts the text into the first free note line (all blanks or zeros), blank-filled; 1 written, 0
// when all four lines are taken.
int fnAggiungiNotaBusta(CalcoloBustaContext* ctx, const char* testo);

// Adds the note of the payslip's leave of absence, if any.
void sbNotaAspettativaBusta(CalcoloBustaContext* ctx, const char* busta);

// Removes the two tax-assistance notes and, on a base payslip that closes the employment, writes
// them again for the residual debts and credits of the employee's data.
void sbNoteRateAssistenzaFiscale(CalcoloBustaContext* ctx, const char* busta);

// 1 when the residual of the item (its six-character personalisation) in `record` is not covered
// by the payslip's row of the item with that sign; 0 when the residual is zero or the payslip has
// no such row.
int fnResiduoRigaAssistenzaFiscale(CalcoloBustaContext* ctx, const char* voce, char segno,
                                   const char* record, const pds::Campo& residuo);

}  // namespace kal::payslip
