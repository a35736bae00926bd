#pragma once
// The amount of a solidarity-fund or fund-CIG event that the base payslips of a month pay through
// their fund days. A payslip spreads its fund days over its fund rows of the CIG event rows
// ("evcigbs"): one row takes them all; with several, each row but the last takes the share of
// the period its full fund days of the attendance sheet cover, and the last row what is left.

namespace kal::filing {

// Types of the CIG event rows paid by a fund.
constexpr int TIPI_RIGA_FONDO[] = {6, 7, 8, 10, 12, 14};

// Calls `visitatore` with each CIG event row of the payslip `busta` in the archive `percorso`,
// until it answers 2 (3 goes on). 0 done; -1 when the archive cannot be opened.
using VisitatoreRigaEvCigBs = int (*)(const char* riga, void* dati);
int fnVisitaRigheEvCigBs(const char* percorso, const char* busta, VisitatoreRigaEvCigBs visitatore,
                         void* dati);

// What the two visits of one payslip's rows share.
struct RigheFondo {
    const char* dipendente = nullptr;
    const char* busta = nullptr;
    int evento = 0;        // the event whose amount is wanted
    int righe = 0;         // fund rows of the payslip (first visit)
    int ultimoEvento = 0;  // event number of the last fund row (first visit)
    int contatore = 0;     // fund rows met so far (second visit)
    char residuo[7] = {};  // fund days not yet shared out
    char importo[7] = {};  // running amount of the event
};

// First visit: counts the fund rows and remembers the last one's event number. Second visit:
// the amount of each fund row, added to the running amount for the rows of the event. Both
// answer 3 (go on).
int fnContaRigheFondo(const char* riga, void* dati);
int fnImportoRigaFondo(const char* riga, void* dati);

// The amount (into `importo`, 7-byte decimal; any value given is replaced) that the employee's
// base payslips of kind 'B' of (`anno`, `mese`) pay for the authorised event `evento` (its number
// at 6) through their fund days; `aziendaRighe` names the CIG event rows' archive as
// fnPathArchivioEvCigBs takes it. With `soloConteggio` the rows are only counted and the amount
// is 0. Returns the fund rows found.
int fnImportoEventoFondoBuste(const char* dipendente, int aziendaRighe, int anno, int mese,
                              int codiceDipendente, const char* evento, char* importo,
                              int soloConteggio);

// The full fund days from `primo` to `ultimo` (stored dates, days of the first date's month):
// days whose attendance has an event slot of a fund-CIG or "SOLFIG" pay item for exactly the
// hours the employee's timetable gives that weekday. 0 without a timetable or attendance archive.
int fnGiorniFondoPresenze(const char* dipendente, const char* primo, const char* ultimo);

}  // namespace kal::filing
