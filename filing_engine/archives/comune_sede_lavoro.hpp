#pragma once
// The municipality code of a worker's place of work, found from the place names his INPS position
// and his company's registry give.

namespace kal::filing {

// Writes into `codice` (4 characters) the code of the municipality named, in this order, by the
// first that is filled of: the INPS position's description (`posizione`, a record of
// "/usr/pag/base/inps"; none to skip it), the company registry's town of the seat, and the towns
// of its two addresses (the first address's town first when the registry's first address line is
// filled, the second's first otherwise). The name is looked up in the municipalities' register by
// its name; a name the register does not hold leaves `codice` as it is. 0 done, 1 when the
// company registry cannot be read (its reader has said why).
int fnCodiceComuneSedeLavoro(int azienda, const char* posizione, char* codice);

}  // namespace kal::filing
