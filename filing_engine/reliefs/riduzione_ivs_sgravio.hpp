#pragma once
// The extra relief items of the IVS reductions of workers with a contribution relief (relief
// codes "R900", "R812": "M042"; "R790": "M043"), for the payslips of October to December 2022
// and of 2023. In 2023 the reduction is only added to the run's reduction accumulator (the
// 7-byte decimal at 505 of the run parameters), which the month's relief computation reads.

namespace kal::filing {

// Posts the information item `codice` (4 characters) for the worker of the declaration record
// `denuncia`: the base (7-byte decimal) as accumulated base and, in digits, as identifier; the
// month and year of reference; the amount. Records the code in the reconciliation archive.
// 1 posted, 0 when base or amount is zero, -1 when the posting failed.
int fnPostaVoceSgravioRiduzioneIVS(const char* parametri, const char* denuncia, int mese, int anno,
                                   const char* codice, const char* imponibile, const char* importo);

// For the pay item at `indice` of the pay-item record `causali` (its definition `definizione`
// from "/usr/pag/base/causa") and the employee's relief record `sgravio`: the reduction items
// 10465-10470, and the items whose definition names "L026" or "L094" for October-December 2022
// and the payslip's own month, give the relief item of the relief code, with the base and
// amount of the reduction (10468-10470: of each month of reference, July to September 2022 or
// January 2023, read from the payslip's log). Always 0.
int fnPostaRiduzioneIVSSgravio(char* parametri, const char* recordAzienda, const char* dipendente,
                               const char* busta, const char* causali, int indice,
                               const char* definizione, const char* sgravio, const char* denuncia);

}  // namespace kal::filing
