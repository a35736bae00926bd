#pragma once
// The codes that a month's atele record takes from the company: the INPS position with its code
// pairs (employees) and the two registry codes (collaborators and payees).

namespace kal::filing {

// Puts the position's INPS code (35 of the position record) at 7 of the atele record, reads the
// record with that key through `fd`, and gives the free code slots (both codes blank) the
// position record's code pairs in order.
void sbCopiaCodiciPosizioneAtele(int fd, char* recordAtele, const char* recordPosizione);

// Copies the company's registry codes into the atele record: 5 characters from 229 of the unica
// record (from 131 when 229 is blank) to 105, 6 characters from 1106 to 118. 1 when the registry
// cannot be read, else 0.
int fnCodiciAnagraficaUnica(const char* parametri, char* recordAtele);

}  // namespace kal::filing
