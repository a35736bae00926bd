#pragma once
// The employees left out of the company's workforce of a month: the temporary list "dip_sost" of
// the work folder ("HOME"), one record per employee number and worker code. The workforce count
// fills it with the leavers counted as substituted; the company declaration and the workforce
// detail leave those workers out of their counts.

namespace kal::filing {

// Makes the list empty: the earlier one emptied, or built anew. 0 done, negative on failure.
int sbCreaArchivioDipSost();

// Adds the employee (number, 16-character worker code) to the list: the add's result, 0 on
// success; -1 when the list does not open.
int fnAggiungiDipSost(int dipendente, const char* lavoratore);

// 1 when the 16-character worker code is in the list; else 0 (also when the list does not open).
int fnEsisteDipSost(const char* lavoratore);

// Ends the list's use: emptied for the next company (deleted when it cannot be).
void sbCancellaArchivioDipSost();

}  // namespace kal::filing
