#pragma once
// Separate taxation on the payslip: the arrears of earlier years (payslip 985) taxed at the
// average rate of the employee's two previous years, with their employee contributions returned
// to the ordinary base, and the amounts taxed at the rate of the income band the base falls in
// (payslip 1041).

namespace kal::payslip {

struct CalcoloBustaContext;

// The arrears: their contributions into 999 (and into the ordinary base when it is not zero), at
// the employee's rate net of the period's relief, the amount taxed into 978. 0.
int sbTassazioneSeparataArretrati(CalcoloBustaContext* ctx, char* altriDati);
// The separate tax of the arrears (992) at the average rate of the two previous years' incomes
// over the bands of the tax table of payslip year 188 (985 then holds the average income).
void sbImpostaArretratiAliquotaMedia(CalcoloBustaContext* ctx);
// The amounts taxed at the band rate: less their contributions when they are subject to them,
// then `sbImpostaAliquotaScaglione`.
void sbTassazioneAliquotaScaglione(CalcoloBustaContext* ctx);
// The tax of 1041 at the rate of the band of the tax table (year 166) whose limits hold the base
// 838, less what was already withheld (775); never below 0.
void sbImpostaAliquotaScaglione(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
