#pragma once
// The workers the user picked in the wizard for a run on one company: the wizard's worker
// selection file holds one employee code per line, and each code is looked up in the company's
// worker registry of the labour area for the tax code by which the declaration archives know him.

#include <optional>
#include <string>
#include <vector>

namespace kal::desk {

// The employee code of entry `indice` (from 0) of the selection file `percorso`: the i-th line
// that holds a code, blanks and line ends ignored. 0 when the file cannot be read, the entry does
// not exist or is not a code from 1 to 32767.
int fnCodiceDipendenteSelezionato(const std::string& percorso, int indice);
// The employee codes of the selection file's entries in order, read in one pass, up to the first
// entry that is not a code (as the entries asked one by one stop there); none when the file
// cannot be read.
std::vector<int> fnCodiciDipendentiSelezionati(const std::string& percorso);

// The tax code of worker `codice` in the company's worker registry of the labour area
// "/usr/lav/<company>/dip" (year 0); nothing when the registry cannot be read or has no such
// worker, after the warning "Scheda anagrafica dipendente <code> non presente in archivio." (or
// the archive's error) with title `titolo`.
std::optional<std::string> fnCodiceFiscaleDipendente(long azienda, int codice,
                                                     const std::string& titolo);

}  // namespace kal::desk
