#pragma once
// The 2011 productivity tax worked again: the productivity pay detaxed in the payslips of January
// and February 2011 is taxed as ordinary income would have been, and what ordinary taxation would
// have charged beyond the substitute tax paid goes into the other data of the payslip of the
// month pair that settles it.

namespace kal::payslip {

struct CalcoloBustaContext;

// The two periods' detaxed amounts, their substitute tax and the tax differences (never below
// zero) into `altriDati` (the payslip's other data), for the main base payslip of June, July,
// October or November 2011 in the month pairs the company's settings allow; the six fields are
// cleared first, and stay at zero otherwise.
void sbRicalcoloImposte2011(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                            const char* busta, char* altriDati);

// Payslip-walk visitor of the recomputation (`dati` its work data): the payslip's ordinary taxation
// into its period's totals, its detaxed amount and substitute tax into the current payslip's
// period fields. 2 after the company's last month of the periods, else 1.
int fnSommaTotaliRicalcolo2011(char* busta, void* dati);

// The ordinary tax of `base` + `importo` over the context's ten income bands, less `detrazioni`
// and less `imposta`, added to `risultato` (7-byte decimals).
void fnImpostaPerScaglioni(const CalcoloBustaContext* ctx, const char* base, const char* imposta,
                           const char* detrazioni, const char* importo, char* risultato);

// 1 unless a base payslip of the employee of `busta` in its year, from month `primoMese` on,
// carries neither detaxed amount of the two periods in its other data (a payslip whose other data
// cannot be read is passed over): 0 then.
int fnEsisteBustaAnnoConDati2011(const char* busta, int primoMese);

}  // namespace kal::payslip
