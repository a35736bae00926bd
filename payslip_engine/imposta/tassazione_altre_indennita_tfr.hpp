#pragma once
// The notice and TFR-like indemnities of a payslip (PREAV, PREESO, RITTFR) taxed separately at the
// average TFR rate: their taxable base net of the employee's contributions, with the reduced-rate
// part given back and the part above the contribution ceiling taken off, and their withholding,
// in the payslip's SBuste record.

namespace kal::payslip {

struct CalcoloBustaContext;

// Adds to `totale` (7-byte decimal) the INPS base of the employee's other base and additional
// payslips of the same year and month that precede the context's payslip (of its own kind only
// the lower numbers); an additional payslip other than 'N' computed from a coded payslip with
// adjustment kind 0 leaves the base payslips out. The archive that cannot be opened is reported
// and adds nothing. Answers 0.
int fnTotaleImponibileInpsMese(CalcoloBustaContext* ctx, const char* busta, char* totale);

// The separate taxation of the payslip's PREAV, PREESO and RITTFR rows, while the SBuste record
// says the fields are in use ('S' or 'N'; the withholding only with 'S') and the year's INPS table
// is found.
void sbTassazioneAltreIndennitaTFR(CalcoloBustaContext* ctx);

// The transfer of a stored payslip's TFR-like indemnities onto a TFR record (its state byte,
// taxable base, withholding and contribution part at the SBuste record's places), once: a record
// already adjusted ('S' or 'N') is left alone. The notice items add their parts; a RITTFR item
// taxed separately moves the payslip's separately taxed base and withholding, split by the
// item's own parts when further separately taxed indemnities stand on the payslip (the payslip's
// two fields then keep the rest, not below zero). Nothing moves when the payslip's new-adjustment
// data or pay-item record cannot be read.
void sbAdeguaCampiImponibileERitenuteAltreIndennitaTFREsportato(char* busta, char* tfr);

}  // namespace kal::payslip
