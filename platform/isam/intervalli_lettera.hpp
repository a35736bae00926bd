#pragma once
// The delete of a period's records of some kinds in one statement, beside cancellaIntervallo.

namespace kal::isam {

// As cancellaIntervallo, for the records of a kind: the selected key begins with a text part
// (the kind), and for each letter of `lettere` every record goes whose kind begins with that
// letter, whatever its other bytes, and whose next `parti` - 1 key parts are the buffer's (the
// period of every kind of a letter). The records of all the letters go in one statement, or none
// of them; the answers are cancellaIntervallo's (also -1 with the error when the key does not
// begin with a text part, ascending).
int cancellaIntervalliPerLettera(int fd, const char* record, int parti, const char* lettere);

}  // namespace kal::isam
