#pragma once
// Pay of an earlier period declared in the month as a pay variation (a tele_rv record "AC", or
// "MC" once the period lies too far back): the writer of one variation and the sum of the
// payslip's holiday and leave items of the current year.

namespace kal::filing {

// Builds and writes the variation of `nome` (6 characters: "FERIE ", "ROL   ", "FRIBEN", "FRBDIM"
// or a pay-item class; null for none) for the month and year given, with `importo` (the pay) and
// `contributi` (the contributions on it), 7-byte decimals or null. `recordCorrente` is the
// worker's mtele "DC" record of the month, `recordOrigine` the record the variation takes its
// worker key from (the 2 bytes at 34 included). A worker with a filled category that is not
// an entertainment one ("SY", "SX", "SZ"; taken from the payslip's other data when given there,
// else from the employee record) refers the variation to December of the year before the run.
// Holidays and leave ("FERIE ", "ROL   ") more than 18 months back in 2019, or 12 from 2020, are
// written "MC" and the worker goes on the run's list 75; otherwise the record is "AC" and, with a
// name and contributions, the contributions are also recorded in the reconciliation under
// "11  |<name>". Nothing is written when the blank record cannot be built.
void sbScriviVariazioneRetributiva(const char* parametri, const char* recordCorrente,
                                   const char* recordOrigine, const char* dipendente,
                                   const char* busta, const char* altriDati, int mese, int anno,
                                   const char* nome, const char* importo, const char* contributi);

// Adds to `risultato` (7-byte decimal) the amount (column 970) of each item of the payslip's
// pay-item record whose class is "FERCOG", "FERCOH", "ALTCOG", "ALTCOH" or "PERCOH", each rounded
// to the currency first. Items whose definition cannot be read are left out.
void fnSommaCausaliFeriePermessi(const char* voci, char* risultato);

}  // namespace kal::filing
