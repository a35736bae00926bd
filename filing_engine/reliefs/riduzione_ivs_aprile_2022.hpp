#pragma once
// The April 2022 IVS reductions that a company chose to declare with May 2022: the reductions of
// the worker's April payslips, not declared in April, are posted into the May declaration.

namespace kal::filing {

// For the month before the run's month: when the worker of `denuncia` (the caller's declaration
// record) has declaration records "DC" of that month and none of them carries an item "L024",
// "L025" or "L026", the reductions of the employee's payslips of that month of the worker's INPS
// position are posted for `denuncia` with progressive 1 (base and additional payslips by their
// pay items, adjustment and termination payslips by their severance amounts), the run
// parameters' employee and key integers set from each payslip and given back after. When
// something was posted the worker's tele_r record of the run's month is completed (category,
// pay code, flags 1004 and 1154); without a "DC" record of the month the worker's declaration is
// built from his last payslip, with `moduli` handed to its builder; without a tele_r record an
// empty one is written. 0.
int fnRecuperaRiduzioneIVSAprile2022(char* parametri, const char* recordAzienda,
                                     const char* dipendente, const char* datiSupplementari,
                                     const char* denuncia, int moduli);

}  // namespace kal::filing
