#pragma once
// The hiring incentive of art. 1 D.L. 76/2013 (items "INCGIO" and "INDISP"): a third of the
// month's INPS base, proportioned to the days of the incentive's validity, up to 650.00 a month
// less what the other payslips of the month already took; and the setting of a pay-item row by
// its personalisation that puts it on the payslip.

namespace kal::payslip {

struct CalcoloBustaContext;

// Puts `importo` (7-byte decimal), rounded to the cent, into the row of the personalisation as
// unit amount and amount (negated for a '-' row); a missing row is made, when a row is free, from
// the first definition of the personalisation that may stand on the payslip. Nothing for an
// amount not above zero. The rows are compacted afterwards.
void fnImpostaRigaPersonalizzazioneImporto(CalcoloBustaContext* ctx, const char* personalizzazione,
                                           char tipo, const char* importo);

// The month's incentive into `risultato` (7-byte decimal), at most `contributo` when the
// qualification caps it; `flag` 0 counts also the "INCGIO" rows not locked. The payslip's own
// "INCGIO" rows, when any, are the incentive. A payslip that has not been asked yet asks the
// user once and keeps the answer (payslip choice 'S' or 'N').
void sbIncentivoAssunzioniDL76(CalcoloBustaContext* ctx, const char* contributo, char* risultato,
                               int flag);

// Visitor of the month's other payslips: adds the amounts of their "INCGIO" items to the total
// (7-byte decimal); always goes on.
int fnSommaIncentivoBuste(char* busta, void* totale);

}  // namespace kal::payslip
