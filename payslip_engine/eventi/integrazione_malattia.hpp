#pragma once
// The contract's own integration items of the sickness and maternity statements (see
// fondi/integrazione_malattia for the rows the statements make): the contract's item for a
// personalisation and its place among the contract's items, the contract's integration table,
// and the building-fund worker's integration days less a Saturday.

namespace kal::payslip {

struct CalcoloBustaContext;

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

// The contract's integration table (level 'I' of the master's contract) into `record`
// (DIMENSIONE_RECORD bytes): the reader's answer, 1 read.
int leggiContrattoIntegrazione(const CalcoloBustaContext* ctx, char* record);
// True when the master names a contract.
bool haContratto(const CalcoloBustaContext* ctx);

}  // namespace kal::payslip
