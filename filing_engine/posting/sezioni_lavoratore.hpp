#pragma once
// The section flags of the payslip in work and the worker's section record.
//
// The block holds one 'S' or blank flag per declaration section (190): flags 0 to 39 are the
// worker record's own, kept here; flags 40 to 189 are the worker's section indicators that the
// posting engine and the builders switch on (`IndicatoriSezioniLavoratore`, position p being
// flag 40 + p). The person loop blanks both for every payslip; at the end of the payslip they go
// into the worker's mtele record (flags 0 to 39) and his tele_r record of kind 'R' (40 to 189).

namespace kal::filing {

// The worker record's own flags 0 to 39 of the payslip in work.
char* fnIndicatoriRecordLavoratore();
// Blanks the 190 flags.
void sbAzzeraIndicatoriSezioni();
// Switches on flag `indice` (0 to 189) of the payslip in work.
void sbImpostaIndicatoreSezione(int indice);
// The 190 flags as one block, into `blocco`.
void sbComponiIndicatoriSezioni(char* blocco);

// Writes the worker's tele_r record of kind 'R' with the section flags of the 190-flag block
// `indicatori`: the key from the worker record, the existing record read over a blank one, flags
// 40 to 189 copied into it; flags 0 to 39 go into the worker record itself, which the caller then
// writes. 0 written, 1 when the blank record cannot be built, tele_r cannot be opened or the
// write fails (shown).
int fnScriviRecordTeleRSezioni(char* indicatori, char* recordLavoratore, const char* parametri);

}  // namespace kal::filing
