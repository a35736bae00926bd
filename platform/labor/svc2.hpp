#pragma once
// Worker selection of the payroll services: the workers that the user picked for a print of one
// company are handed to the engines as a selection file.
//
// Selection file: a text file, one payroll employee code per line in decimal digits; blanks
// around the code and the line ends "\n" or "\r\n" are ignored, and so are empty lines. Entry i
// (from 0) is the i-th line that holds a code.

namespace kal::labor::svc2 {

// Operation 2: the employee code of entry `indice` (from 0) of the selection file `percorso`
// (named the way the routines name files). 0 when the file cannot be read, the entry does not
// exist or is not a code from 1 to 9999, or the operation is not 2: no employee has code 0.
int fnGestDipW32(int operazione, int indice, const char* percorso);

}  // namespace kal::labor::svc2
