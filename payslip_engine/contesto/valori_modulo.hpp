#pragma once
// Values of the engine that outlive a single routine: set by every operation's initialisation and
// read by the calculation and the host callback. Operations come one at a time.

namespace kal::payslip {

inline constexpr int DIMENSIONE_BUFFER_MESSAGGIO = 2048;

struct ValoriModulo {
    int flagValuta = 0;      // host byte 4: 0 lire, otherwise euro
    int annoBusta = 0;       // payslip year of the current operation
    int annoPrecedente = 0;  // the year before it
};

ValoriModulo& valoriModulo();

// The text buffer into which callers format a message before handing it over.
char* BufferMessaggio();

}  // namespace kal::payslip
