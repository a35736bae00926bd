#pragma once
// The employer's recovery L430 of 2013: the amount granted to each employee of the declaration's
// INPS position, posted as his own item of the company declaration.

namespace kal::filing {

// For each employee of the run's year in "/usr/pag/<company>/dip" whose status at 194 is '1',
// whose INPS position (number at 1399) has the code of the declaration's position (10
// characters at 6 of `denuncia`), who has a worker record "DC" of the month and whose
// supplementary data of the year hold an amount at 1025: posts "L430" with that amount for him
// (the work integers of the parameters at 109, 11, 13 and 15 are his for the posting and are
// restored afterwards). The number of postings made; -1 when "dip" cannot be opened (shown).
int sbRecuperoL430(char* parametri, const char* recordAzienda, const char* denuncia);

}  // namespace kal::filing
