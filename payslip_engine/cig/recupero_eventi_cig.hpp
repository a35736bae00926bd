#pragma once
// The reclaim items of the wage-supplement events whose reclaim month has come: rows whose
// personalisation is the event's five-character CIG code followed by a counter character ("1" to
// "9", then "A" to "F"), at most 15 per code.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The highest number of a reclaim item already used on the payslip's rows for CIG event type
// `tipo` (1 "CIGOR", 2 "CIGST", 3 "CIGOS", 4 "CIGSS", 5 "CIGDE"): "1"-"9" give 1-9, "A"-"F" 10-15,
// into `contatore` (0 when none); `nome` (7 characters with the terminator) receives the code and
// the next counter character. Another type gives an empty name and counter 0.
void sbNomeCausaleRecuperoCig(const CalcoloBustaContext* ctx, int tipo, char* nome, int* contatore);

}  // namespace kal::payslip
