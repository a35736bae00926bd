#pragma once
// The entertainment and sports worker sections that a payslip gives to its worker's declaration
// record: the check of the category against the worker's codes, then the amounts by code and the
// 'P' and 'O' section records.

namespace kal::filing {

// Set to 'S' when a worker of the run has an entertainment category check to make.
inline char MarcatoreCategoriaSpettacolo = ' ';

// For a declaration of 2015 or later: copies the employee's 2-byte value at 323 to tele_p 1282;
// when tele_p has the 2 characters at 1280 or a value at 1282, marks the check and lists the
// worker ('F') when his category (the other data's code at 508, else the employee's at 618) does
// not fit his codes. Then, for an entertainment or sports worker of category "SY", "SX" or "SZ",
// collects the payslip's sickness amounts by code over the body "0001" of its sector (kept when
// the other data's 2-byte value at 394 + 2 x index is not zero) and writes the 'P' records (for a
// payslip with an amount at 698) and the 'O' record (with a body kept). 0 done or nothing to do,
// else the first failed write.
int sbSezioniSpettacoloDaBusta(const char* chiaveLavoratore, char* teleP, const char* parametri,
                               const char* azienda, const char* dipendente, const char* busta,
                               const char* altriDati, const char* voci);

}  // namespace kal::filing
