#pragma once
// The sickness and maternity statements of a payslip turned into pay-item rows: the INPS
// indemnity the employer advances (one item per event type), the employer's integration of the
// pay up to the contract's percentage, the employer's top-up, and the hours lost on the first day
// of the event. Every run first removes the rows an earlier run made, so a recalculation rebuilds
// them from the statements alone.

namespace kal::payslip {

struct CalcoloBustaContext;

// The rows of the payslip's statements; `accumulatore` (7-byte decimal) is added the days (at
// immission) or the event days the building-fund sickness provision needs; `recordFerie` goes on
// to the holiday accrual of the optional maternity.
void sbIntegrazioneMalattia(CalcoloBustaContext* ctx, char* accumulatore, char* recordFerie);

// The contract's own pay item for the personalisation: 1 with its code in `*codice` and its
// definition in `definizione`; 0 when the contract names none (or, for the optional maternity, one
// whose INPS code does not fit the statement).
int fnCausaleIntegrazioneContratto(CalcoloBustaContext* ctx, const char* personalizzazione,
                                   int* codice, char* definizione, const char* prospetto);
// The position, among the contract's integration items, of the personalisation's item; -1 for a
// personalisation the contract does not name.
int fnPosizioneCausaleIntegrazioneContratto(const CalcoloBustaContext* ctx,
                                            const char* personalizzazione);
// At immission, a building-fund worker's integration days less one when the event's first day,
// or one of the next two within the days, is a Saturday ('S') of his calendar: 1 when the
// calendar cannot be read, else 0.
int sbRiduciGiorniCarenzaEdili(CalcoloBustaContext* ctx, char* giorni, const char* prospetto);

}  // namespace kal::payslip
