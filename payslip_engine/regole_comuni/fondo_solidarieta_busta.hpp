#pragma once
// The solidarity-fund contribution of a payslip: the fund record that applies to the company and
// its INPS position, and the two amounts (total and employee share) on the payslip's "Imponibile
// INPS" at the rates stored in the payslip's new-adjustment data.
//
// Routines of contributi/fondo_solidarieta_busta that stages below the contributions apply too, so
// they sit here, in the folder of the rules the stages share, where every stage that uses them can
// see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The solidarity-fund record ("/usr/pag/base/fonsol" layout) of the company's fund code into
// `record` (2,048 bytes): 1 when found, 0 when the company names no fund or the fund is not in
// the table, -1 when the table cannot be read.
int fnLeggiTabellaFondoSolidarieta(int azienda, int codiceFondo, int posizioneInps, char* record);

}  // namespace kal::payslip
