#pragma once
// The Cassa Edile advance item (personalisation CASSCE): a percentage of the building-fund base
// the employee has built up in the year, from the starting amount of his numeric card and the
// base of each payslip of the year up to this one.

namespace kal::payslip {

// Adds the payslip's building-fund base to the 7-byte amount `base`; answers 1 (go on).
int fnSommaImportoCASSCEBusta(char* busta, void* base);

// Adds to `base` the building-fund bases of the employee's payslips of the year before the
// payslip `busta`; the walk's result (the payslips counted, -1 without the archive).
int fnSommaImportiCASSCEBusteAnno(const char* busta, char* base);

// Values the CASSCE item of the payslip: base = the year's starting amount + the earlier payslips'
// bases + this payslip's, amount = base at `percentuale`. A blank mark becomes 'N'; a payslip
// with another mark, or whose numeric card cannot be read, leaves base and amount as they are.
void sbCalcolaCausaleCASSCE(char* busta, char* base, const char* percentuale, char* importo);

}  // namespace kal::payslip
