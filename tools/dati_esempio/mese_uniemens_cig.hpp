#pragma once
// The consultant's entries on the foundry's March 2024 declaration of MARINI LUCA (company 0007),
// the clerk on ordinary CIG paid directly by INPS: after the monthly computation, the pay data the
// UniEmens-CIG request asks of the operator, made in the declarations editor and kept by its save.

#include <cstdio>
#include <string>

namespace kal::strumenti {

// MARINI's worker type and workable hours of March 2024 (a full-time clerk: the ordinary type
// "0", and 21 working days of 8 hours, 168.00 hours given in hundredths, 16800), entered in the
// editor on his computed declaration and saved by it. Prints one line on `out`; 0 when the
// editor saved, 1 when the declaration is missing or the save stopped (its messages go to the
// message service).
int compilaMeseUniemensCig(const std::string& radice, std::FILE* out);

}  // namespace kal::strumenti
