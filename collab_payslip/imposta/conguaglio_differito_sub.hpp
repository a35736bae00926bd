#pragma once
// The adjustment at the end of a collaboration made in January or February together with the
// previous year's adjustment: the previous year is adjusted on that year's master and figures,
// then the current year on its own, whose results are kept in the payslip's other data ('D') and
// added into the payslip; the net pay is settled on both.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The whole procedure on the payslip of the context: 0, or the failure of a master read (the
// payslip keeps what was computed until then).
int sbConguaglioDifferitoSub(CalcoloBustaSubContext* ctx, char* altriDati);
// Both years' tax worked out again from what the procedure left: 0, or the failure of a master
// read or the answer of the last year reload.
int sbRicalcoloConguaglioDifferitoSub(CalcoloBustaSubContext* ctx, char* altriDati);

// The steps. The previous year's results held between the two computations: cleared, saved from
// the adjustment data and the payslip, put back.
void sbAzzeraValoriSalvatiConguaglioSub(CalcoloBustaSubContext* ctx);
void sbSalvaRisultatiConguaglioSub(CalcoloBustaSubContext* ctx);
void sbRipristinaRisultatiConguaglioSub(CalcoloBustaSubContext* ctx);
// The current year's area of the other data: cleared, filled from the adjustment data and the
// payslip, and put back into them.
void sbAzzeraDatiDifferitoSub(CalcoloBustaSubContext* ctx, char* altriDati);
void sbRiportaSuAltriDatiSub(CalcoloBustaSubContext* ctx, char* altriDati);
void sbRipristinaDaAltriDatiSub(CalcoloBustaSubContext* ctx, const char* altriDati);
// The current year's balance and surtaxes added into the payslip.
void sbSommaDifferitoSub(CalcoloBustaSubContext* ctx, const char* altriDati);
// The IRPEF withheld or given back and the net pay on both years.
void sbRegolaNettoDifferitoSub(CalcoloBustaSubContext* ctx, const char* altriDati);
// The totals of the other data's work fields: kind 1 the previous year's, kind 2 both years'.
void sbTotaliDifferitoSub(CalcoloBustaSubContext* ctx, char* altriDati, int tipo);

}  // namespace kal::collab
