#pragma once
// The company items of a COVID suspension of a position: the "QV" items the position declared in
// the suspended months (marked "X" at 246 of tele_da) are posted again in the current
// declaration and added to its reconciliation.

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

}  // namespace kal::filing
