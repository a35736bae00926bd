#pragma once
// The payslip's IRPEF taxable base: from the gross fiscal amount the pay items accumulated, less
// the employee's contributions (INPS, the other entities of the sector table, the managers'
// funds, the pension funds where they are not deducted at the year's end), plus what returns to
// the base, then the productivity-pay substitute tax, the gross tax of the month and the tax due.
// The payslip's field and the context's working base change together at every step.

#include <string>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The IRPEF base of the payslip (BU_IMPONIBILE_IRPEF) moved through the calculation log, and the
// context's working copy of the base by the same amount: by a field of a record (occurrence `i`),
// described by the field's own label, or by an amount with its label.
void sbPiuImponibileIRPEF(CalcoloBustaContext* ctx, char* record, const pds::Campo& campo,
                          int i = 0);
void sbMenoImponibileIRPEF(CalcoloBustaContext* ctx, char* record, const pds::Campo& campo,
                           int i = 0);
void sbPiuImponibileIRPEF(CalcoloBustaContext* ctx, core::Dec valore, const std::string& etichetta);
void sbMenoImponibileIRPEF(CalcoloBustaContext* ctx, core::Dec valore,
                           const std::string& etichetta);

// The step of every payslip calculation after the INPS contributions: 0 when done, 1 when it
// stopped with a message (a routine it needs is missing, or a sub-step stopped).
int sbCalcolaImponibileIRPEF(CalcoloBustaContext* ctx, char* altriDati);

// With the INPS withholdings taken net of the contributions on notice and severance items, the
// rows whose amount still belongs to the base return to it: the relief items 10474-10497 and
// the paid IVS reduction items 10465-10470 of tax and contribution code '7'.
void sbImputaCausaliBlindate(CalcoloBustaContext* ctx);
// Puts a signed amount on the row of a personalisation (its own row, else the first free one):
// the row is cleared, then filled as a 'C' row from the definition of that personalisation and
// sign with the amount rounded to the currency; a zero amount or a missing definition leaves the
// row out. The rows are compacted.
void sbValorizzaRigaPersonalizzazione(CalcoloBustaContext* ctx, const char* personalizzazione,
                                      const char* importo);

// Settles the tax due (BU_IMPOSTA_DOVUTA) into the tax withheld (782) and the surplus carried
// (BU_CONGUAGLIO_PORTATO) against the fixed tax the host imposes (the context's fixed amounts); a
// negative tax due ends as 0.
void sbAllineaCampiImpostaBusta(CalcoloBustaContext* ctx);

// The base payslips of the month before this one that are not yet carried onto the numeric
// sheet: their gross tax summed (except payslips of type '2', '4' and '7'), the base of the
// latest of them into `imponibileUltima`, their carried negative tax copied into this payslip.
// The payslips are only read. 0 done, 1 when the archive cannot be opened (told).
int fnImponibileIRPEFBustePrecedenti(char* busta, char* sommaImposta, char* imponibileUltima);

}  // namespace kal::payslip
