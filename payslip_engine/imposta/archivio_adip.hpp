#pragma once
// The employee's numeric card of a year acquired from another payroll (archive "adip" of the
// company's payroll folder), with its companion record.

namespace kal::payslip {

// Reads the acquired card (kind 'N') of the year and employee into `numerica` and, when
// `dati` is given, its companion (kind 'D'): 0 nothing read (also when the archive cannot be
// opened, or only the companion is there), 1 the card read, 3 both read. 2,048-byte buffers.
int fnLeggiArchivioAdip(int anno, int dipendente, char* numerica, char* dati);

}  // namespace kal::payslip
