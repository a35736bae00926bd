#pragma once
// The declaration codes of the IVS reduction pay items of the payslip: 10465, 10466 and 10467
// reduce the month's own employee contribution, 10468, 10469 and 10470 catch up earlier months.
// The codes changed in October 2022 and again in 2023; from 2023 a higher reduction band (rate 3
// or 7, or a low taxable base) has codes of its own.

namespace kal::filing {

// Writes the 4-character declaration code of the reduction item for the declaration period of
// the parameters; four zero bytes for an item or period without a code.
void fnCodiceRiduzioneIVS(const char* parametri, int voce, char* codice);

// The code of the higher band: 10465 and 10468 "L098", 10466 and 10469 "L100", 10467 and 10470
// "L099"; any other item leaves `codice` unchanged.
void sbCodiceRiduzioneIVSMaggiorata(int voce, char* codice);

// 1 when `anno` is 2023 or later and either the rate (7-byte decimal, may be null) is 3 or 7, or
// the base (7-byte decimal, may be null) is not zero and not above 1,923.00; else 0.
int fnRiduzioneIVSMaggiorata(int anno, const char* aliquota, const char* imponibile);

}  // namespace kal::filing
