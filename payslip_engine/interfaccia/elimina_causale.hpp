#pragma once
// The removal of a pay-item row from an open payslip: the rows of a sickness, maternity or injury
// statement are refused (they go only with their statement); any other row first undoes what its
// item left elsewhere (log sections, ledger movements, wage-supplement records, additional-pay
// marks and counters, the advance of the 13th and 14th pays), then leaves the grid, and the
// payslip is computed again.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 (after telling the user) when row n comes from a sickness or maternity statement; else 0.
int fnCausaleDaProspettoMalattia(CalcoloBustaContext* ctx, int n);
// 1 (after telling the user) when row n comes from an injury statement; else 0.
int fnCausaleDaProspettoInfortunio(CalcoloBustaContext* ctx, int n);

// Row n leaves the grid: the rows after it move up one place. The last row, when it moved up, is
// only cleared: its item now stands in the row above, with its ledger movements and companion
// data, which must not be undone. A removed last row has its item undone.
void sbTogliRigaCausale(CalcoloBustaContext* ctx, int n);

// The holiday, leave or other-absence ledger movements that the calculation wrote for the row's
// item (`r`, item `codice`), removed.
void sbCancellaMovimentiLibroRiga(CalcoloBustaContext* ctx, const char* r, int codice);

// Removes row n with everything it produced and recalculates the payslip (other data, SBuste,
// BusteCE; `azioneFinestra` the entry-window action, 11 from the grid). 0 done; 1 when a routine
// the removal needs is not available (told; the grid is left as the steps before made it).
int sbEliminaCausaleBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                          char* datiBusteCE, int n, int azioneFinestra);

}  // namespace kal::payslip
