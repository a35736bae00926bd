#pragma once
// The INAIL premium of one amount of a payslip: the amount at the payslip's INAIL rate (per
// thousand, the sum over the position's tariff items), less the position's reduction, plus the
// 1 % surcharge every premium carries.

namespace kal::labor::inail {

// The premium of `base` (7-byte decimal) into `risultato` (7-byte decimal, unrounded; its first
// two characters "IN" on entry are the caller's mark and are overwritten). `codice` is the
// payslip's INAIL code (other data 961); the payslip gives the rates loaded with its header; the
// INAIL, qualification and master records are the position's. `modo` -1 computes the amount
// alone. 0 done; 1 when the payslip carries no rate (result 0).
int fnCalcolaTotalePremioINAILSingolaBustaW32(int codice, const char* base, const char* busta,
                                              const char* inail, const char* qualifica,
                                              const char* anagrafica, char* risultato, int modo);

}  // namespace kal::labor::inail
