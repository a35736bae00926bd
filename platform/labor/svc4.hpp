#pragma once
// Payroll services of the companies' currency and of the blank record layouts.

namespace kal::labor::svc4 {

// The currency of a company's amounts in a year: 1 euro, 0 lire. Amounts are in euro from 2002,
// the year the lira ceased to be legal tender, and in lire before; the company's records hold no
// currency of their own. Writes the flag through `flag` (when given) and returns it.
int fnSettaGestioneEuro_LireW32(int ditta, int anno, int* flag);

// Fills the caller's buffer of `lunghezza` bytes with the empty form of the blank layout
// `numeroLayout` of the declaration records (texts blank, numbers and dates zero). A layout longer
// than the buffer is cut at the buffer's end; bytes of a longer buffer past the layout are zeroed.
// 0 done; 1 when the layout is unknown, the buffer is missing or its length is not positive
// (nothing is written). Never writes past `lunghezza`.
int fnLAVAzzeraBufferConLimiteW32(char* record, int lunghezza, int numeroLayout);

// The same for the blank layouts of a named descriptor. The declaration records' layouts are
// those of the descriptor "lavmente"; a descriptor that is not catalogued gives 1.
int fnLAVAzzeraBufferConLimiteExW32(const char* descrittore, char* record, int lunghezza,
                                    int numeroLayout);

}  // namespace kal::labor::svc4
