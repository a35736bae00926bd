#pragma once
// The collaborator's end-of-mandate indemnity, paid through the pay items whose personalisation
// begins with "INDFI": its share of the INPS contributions and of the INAIL premium, and for the
// separately taxed items ("INDFIN", "INDFIA") the separate-taxation base, tax and net amount.

namespace kal::collab {

struct CalcoloBustaSubContext;

// Values the indemnity's figures of the payslip from its rows; run after the contributions and
// before the income tax.
void sbCalcolaIndennitaFineMandatoSub(CalcoloBustaSubContext* ctx);
// 1 when a row "INDFIN" or "INDFIA" is on the payslip, with its item code and the index of the
// row after it; 0 otherwise.
int fnCercaRigaIndennitaFineMandatoSub(const CalcoloBustaSubContext* ctx, int* prossimo,
                                       long* codice);
// The entry check of a pay-item definition (2,048 bytes): a separately taxed indemnity item when
// the payslip already carries one of another item code is refused with a message (-1); 0.
int fnControllaCausaleIndennitaFineMandatoSub(const CalcoloBustaSubContext* ctx,
                                              const char* definizione);
// The INAIL premium of the indemnity row `riga`, into `premio` (a 7-byte decimal).
void sbQuotaINAILIndennitaFineMandatoSub(const CalcoloBustaSubContext* ctx, int riga,
                                         char* premio);
// 1 when the collaborator's numeric sheet of the payslip's year holds an advance of the
// indemnity, else 0.
int fnAnticipoIndennitaFineMandatoSub(const char* busta);

}  // namespace kal::collab
