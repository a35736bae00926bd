#pragma once
// The rows that tell the TFR steps about the month's events: the sickness top-up and injury rows
// that make the month an event month, and the months an ASTFR row writes in its text.

namespace kal::payslip {

struct CalcoloBustaContext;

// Over the 'C' rows up to the first free row. Mode 0: 1 when a row carries MCAREN or a
// personalisation beginning with INFED or INFGA, else 0. Mode 1: the whole number written in the
// text of the first ASTFR row (0 when there is none or it holds no number). Other modes: 0.
int fnEsisteRigaEventoTFR(const CalcoloBustaContext* ctx, int modo);

}  // namespace kal::payslip
