#pragma once
// The fund items of the FA95 classes of a payslip: amounts and days go into the worker's tele_p
// record, the others become the worker's tele_s sections 'E' and 'B', one per key and code.

namespace kal::filing {

// Set to 'S' when the fund items of a payslip of the run reached the worker's records.
inline char MarcatoreCausaliFA95 = ' ';

// Adds the fund items of the item record `causali` to the tele_p record `teleP` (by class of the
// item's definition: FA95RP 171, FA95RT 569, FA95TR 551, FA95RA 562 as positive amounts, FA95GR
// the whole quantity to the 2-byte 178) and writes the tele_s sections: AFA95R an 'E' record with
// the code and values of the payslip's other data at 473, 475, 477 and the amount as first
// amount; AFA95T an 'E' record from 967, 969, 971 with the amount as second amount; FA95CS a 'B'
// record with the code at 973 and the amount as first amount. Stops at the first failed write.
void sbPostaCausaliFA95(char* teleP, const char* parametri, const char* dipendente,
                        const char* busta, const char* altriDati, const char* causali);

// Writes the worker's tele_s record `lettera` ('E' or 'B') of `codice` under the key of `teleP`.
// An existing record of the key and code takes the amounts (7-byte decimals, null for none) in
// addition and widens its values: the smallest first value (0 unset) and the largest second one;
// else a new record with the next free progressive. 0 written, 1 failure.
int fnScriviRecordTeleS_FA95(const char* teleP, const char* parametri, char lettera, int codice,
                             int primoValore, int secondoValore, const char* primoImporto,
                             const char* secondoImporto);

}  // namespace kal::filing
