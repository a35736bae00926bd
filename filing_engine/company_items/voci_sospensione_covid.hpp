#pragma once
// The company items of a COVID suspension of a position: the "QV" items the position declared in
// the suspended months (marked "X" at 246 of tele_da) are posted again in the current
// declaration and added to its reconciliation; the suspension items "AC" N966 to N980 take up
// what the declaration's debit leaves uncovered.

namespace kal::filing {

// What the company declaration hands to the handler of each of the position's suspensions.
struct ContestoSospensioneCovid {
    char* recordDenuncia;       // the company-declaration record (month at 2, year at 4)
    char* parametri;            // the run's parameter record
    const char* recordAzienda;  // the company's register record (code at 1)
    const char* atele;          // the position's atele record (position code at 7)
    int numeroPosizione;        // the position's number among the company's positions
};

// Handler of one suspension row: when the row is active ("S" at 14), `indice` is not negative and
// the row's month and year of that index (2-byte values at 128 + 2 indice and 141 + 2 indice) are
// the declaration's, the items of the suspension from its start (month at 7, year at 5) to its
// end (month at 11, year at 9) are posted, with the run parameters' position integer set to the
// context's position number meanwhile. Always 3: the walk of the suspensions goes on.
int fnGestisciSospensioneCovid(const char* riga, int indice, void* contesto);

// Posts, for each month from (meseInizio, annoInizio) to (meseFine, annoFine), the last limited
// to the month before the declaration's when it falls in the declaration year, every tele_da
// "QV" item of that month and of the atele record's position marked "X" at 246 with a non-zero
// amount: its code with the amount, for the company-declaration record, and the same amount into
// the declaration month's reconciliation (marker 255).
void sbVociSospensioneCovid(char* parametri, const char* recordAzienda, char* recordDenuncia,
                            const char* atele, int meseDenuncia, int annoDenuncia, int meseInizio,
                            int annoInizio, int meseFine, int annoFine);

// The correction of the company-section "AC" items N966 to N980 of the company declaration's
// month and position (`recordDenuncia`: month at 2, year at 4, position at 6; `recordAzienda`:
// company code at 1), after the declaration's totals (`dare`, `avere`: 7-byte decimals, updated).
// `modo` is the suspension's mode character for the month ('1' both ways, '2' only reducing, '3'
// only raising; blank, NUL or '0' when the position is not suspended or has no mode): with a mode
// the difference is debit - credit - the unmarked "QV" items (fnTotaleVociQV), else 0.
// Walking the items in key order: a negative item is dropped and its opposite raises the credit
// total; any other first gives up the code's negative reconciliation amounts (the code's net
// amount is set back over the workers' records) and then takes a positive difference (modes 1
// and 3) or gives up to a negative one (modes 1 and 2, to zero at most), the credit total moving
// alike; a changed item is rewritten, its amount set into the reconciliation and deleted when no
// longer positive. Once a difference has been used up the walk stops.
// 0 done; 1 when an item could not be rewritten or deleted (shown; the walk goes on); -1 when
// tele_da cannot be opened (shown).
int fnRettificaVociACSospensioneCovid(const char* parametri, const char* recordAzienda,
                                      const char* recordDenuncia, char modo, char* dare,
                                      char* avere);

}  // namespace kal::filing
