#pragma once
// The pension-fund figures of the year: the part of the year's pension-fund contributions above
// the deductible limit, which goes back into the IRPEF base, the exempt amounts of the items paid
// into a second fund, and the key of the fund an item is paid into.

namespace kal::payslip {

struct CalcoloBustaContext;

// The company's minimum yearly contribution to the fund of the payslip's fund key on a base
// payslip: the shortfall of the year's company contributions (with the additional contribution
// items) against the minimum prorated to the months in the fund becomes the item COMIAN; no
// shortfall removes it. Nothing without the minimum or with a record that cannot be read.
void sbContributoMinimoAnnuoFondo(CalcoloBustaContext* ctx, const char* ditta,
                                  const char* anagrafica, const char* busta);
// The payslip walker's callback of the minimum: adds an earlier payslip of the month.
int fnSommaContributoMinimoBusta(char* busta, void* dati);

// The pension-fund contributions of the year above the deductible limit into other data 1935
// (at most this payslip's own contributions), added to the payslip's IRPEF base (logged); the
// context's working IRPEF base is left alone. 0 done (also when nothing exceeds), 1 when the
// payslip archive cannot be opened (told) or the limit cannot be completed (told).
int fnContributiFondoPensioneAnno(CalcoloBustaContext* ctx, char* altriDati);

// The deductible limit of the year raised by the first-employment deduction of the employee's
// supplementary data (at most 2,582.29 a year for twenty years from the first employment):
// `limite` (7-byte decimal) in place. 0 done, 1 when the raise for productivity pay is needed and
// not available (told).
int sbDeduzionePrimaOccupazione(CalcoloBustaContext* ctx, char* limite);

// The items of payslip `busta` paid into a second fund listed for the payslip's fund key: the
// worker's always, the company's when that fund counts them in the deduction; `modo` 0 from the
// context's rows, 1 from the stored item record. The total into `importo` (7-byte decimal).
void sbTotaliCausaliSecondoFondo(CalcoloBustaContext* ctx, const char* busta, char* importo,
                                 int modo);

// The fund an item is paid into, from the fund's item list (fund, section, item): its fund code
// (above 0), with the fund code and section written at 1 and 3 of `chiave`; 0 when the item is
// not listed; -1 when the list cannot be opened.
int fnChiaveFondoCausale(int fondo, int sezione, int causale, char* chiave);

}  // namespace kal::payslip
