#pragma once
// The movements a base payslip leaves in the holiday and leave ledger "feper": the month's
// accrual and reduction of each kind with the opening residue of a new ledger year, the
// quantities taken (charged to the current year or to the earlier residue), the link of the
// payslip that paid contributions on untaken quantities, and the accrued residue of the month.

namespace kal::payslip {

struct CalcoloBustaContext;

// The month's accrual rows of other absences, leave and holidays: the payslip's accrual and
// reduction rows are written again, and the first month of a ledger year opens it. 0 done (also
// when the payslip leaves nothing in the ledger); the contract reader's answer (-1, or 0 when the
// employee's contract is missing) otherwise.
int sbMaturazioneFeriePermessiFeper(CalcoloBustaContext* ctx);

// On save (`azione` 0) links the payslip that paid contributions on the untaken quantity of the
// kind into the opening-residue slots of the obligation year; on delete (1) unlinks it. 0 done,
// -1 when the payslip's pay-item record cannot be read, 1 when the ledger cannot be opened or
// rewritten (told).
int fnAggiornaFeperDaBusta(const char* ditta, const char* dipendente, const char* busta, char tipo,
                           int anno, int mese, int dipendenteCodice, int azione);

// `risultato` = the quantity accrued in the ledger year up to the month less `quantita`, when
// positive (else 0); both 7-byte decimals in the unit of the kind.
void fnResiduoMaturatoMeseFeper(const char* ditta, const char* dipendente, const char* busta,
                                char tipo, int anno, int mese, int dipendenteCodice,
                                const char* quantita, char* risultato);

// Looks among the 40 items of the pay-item record for the contribution item of the kind on
// untaken quantities (`modo` 1: "FERCOH"/"FERCOG", "PERCOH", "ALTCOH"/"ALTCOG"), the item of a
// taking after payment (2: "FGOACH"/"FGOACG", "PGOACH", "AGOACH"/"AGOACG") or either (0). 1 and
// the item's index in `indice` when found; else 0.
int fnCercaCausaleContributiFerie(const char* causali, int* indice, char tipo, int modo);

}  // namespace kal::payslip
