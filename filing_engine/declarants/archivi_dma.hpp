#pragma once
// The public-sector (former INPDAP) declaration's readers and the copy of the worker's section
// flags into its records. The readers of the company's workers (dmadip) and of the public-sector
// company record (dmaditte) live with the worker's records of the month; this header gathers
// them for the builders.

#include "filing_engine/employees/azienda_dma.hpp"
#include "filing_engine/employees/lavoratore_dma.hpp"

namespace kal::filing {

// Copies the 190 section flags into the worker's records: flags 0-39 into bytes 86 + i and
// 217 + i of the worker record, flags 40-189 into bytes 961 + i and 1111 + i of the pay record
// (1001-1150 and 1151-1300). A byte that already holds "S" keeps it, so a section once marked
// as filled stays marked. Either record may be null.
void sbRiportaIndicatoriSezioni(const char* indicatori, char* recordLavoratore,
                                char* recordRetributivo);

}  // namespace kal::filing
