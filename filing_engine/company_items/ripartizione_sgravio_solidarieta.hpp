#pragma once
// The solidarity-contract relief of a position brought within the employer's contributions of the
// month: when the relief items posted for the workers exceed what the employer owes the position
// for the month, every reconciliation credit of the relief code is reduced in proportion, and the
// company item's detail keeps the figures the reduction was measured against.

namespace kal::filing {

// The maximum relief of the month from the accumulator (the 'AC' detail layout of tele_da,
// 2,048 bytes): contributions (TDADETCONTOT) less the employee share (TDADETCONDIP), the
// excluded contributions (TDADETCONADD) and the South decontribution (TDADETALTINC), not below
// zero, into `massimo` (7-byte decimal).
void fnCalcolaMassimoSgravio(const char* accumulatore, char* massimo);

// Spreads the relief `codiceSgravio` (4 characters) of total `totaleSgravio` (7-byte decimal)
// of the company-declaration record `denuncia` (mtele "DC" layout) over the reconciliation:
// 1. accumulates, over the employee masters of the declaration year and their "DC" records of
//    the month and position that are declared (no 'S' at 515) and have tele_r and tele_p
//    records, for each base or additional payslip of the month of the position that belongs to
//    the record and has other data: the record's contributions (tele_r 811, tele_p 742, 1231,
//    1252, 1273, tele_rv "NC" items) and South decontribution once per record, the excluded
//    contributions (698 x qualification rate 405 %), the employee share of the payslip that
//    carries the contribution base (tele_r rate 82 x 712 %) and the other data's 1427;
// 2. rounds the four figures and works out the maximum (fnCalcolaMassimoSgravio), rounded;
// 3. when the total exceeds the maximum, multiplies every credit of the code in the tele_ril
//    records "A" of the month whose position is the record's (or is not found) by maximum /
//    total, rounded; the credit that brings the running total within 1 of the maximum takes the
//    exact rest;
// 4. writes the four figures, the accumulator's other detail amount and the maximum into the
//    position's company item "AC" of the code, when it exists.
// 0 done; -1 when the employee archive or tele_ril cannot be opened or a record cannot be written
// (each shown).
int fnRipartisciSgravioSolidarieta(const char* parametri, const char* denuncia,
                                   const char* codiceSgravio, const char* totaleSgravio);

}  // namespace kal::filing
