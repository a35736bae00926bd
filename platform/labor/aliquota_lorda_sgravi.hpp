#pragma once
// The gross rate of a contribution relief whose rate comes from the sector-identification table:
// the relief record ("/usr/pag/base/sgravi") holds the percentage of the employer's contribution
// it takes away (at 148); the rate it reduces is the one of the sector and band element in force
// at the payslip's date.

namespace kal::labor::files {

// Writes into `aliquota` (a 7-byte decimal, written in every case) the relief's gross rate in
// percentage points: the employer's IVS rate of the element of sector `settore` and band `fascia`
// in force at `data` (the element's total IVS rate less its employee IVS rate), plus the
// additional NASpI contribution of fixed-term work (1.40 %, L. 92/2012 art. 2 c. 28, from 2013)
// when `condizioneAspi` is non-zero, times the relief's percentage over 100, to 5 decimals.
// `opzione` is the employee's option byte, carried by the callers; it does not change the rate.
// Results:
//   1  the rate was computed (it may be 0 when the percentage or the element's rates are 0);
//   0  the band has no element in force at the date (none, or only later ones): rate 0;
//  -1  sector or band not set, no date or no relief record: rate 0.
// 1 when the additional NASpI contribution of fixed-term work applies to employee `dipendente` of
// company `ditta` under his supplementary master of year `anno` ("/usr/pag/<company>/dipa": the
// subjection mark 'S'), else 0 (no mark, no record or an archive that cannot be read).
int fnLAVIsCondizioneAddizionaleAspiTDW32(int ditta, int anno, int dipendente);

int fnLAVCalcolaAliquotaLordaTabellaSgraviW32(char* aliquota, int settore, int fascia,
                                              const char* data, const char* sgravio,
                                              int condizioneAspi, int anno, char opzione);

}  // namespace kal::labor::files
