#pragma once
// The INPS entertainment workers' fund (entity "0001") among the twelve bodies of a payslip's
// sector.

namespace kal::payslip {

// The slot (0 to 11) of the entity "0001" among the twelve body codes of the sector record 'A' of
// "/usr/pag/base/tabae" for `settore`, each code taken as the payroll services remap it; -1 when
// the sector is 0, its record cannot be read or no body is the entity.
int fnIndiceEnteSpettacoloSettore(int settore);

// The same for the payslip's sector (payslip 150): -1 also when a master is given and the
// employee does not take part in the entity (master 1856 not 'S').
int fnEnteDaTabellaSettore(const char* anagrafica, const char* busta);

}  // namespace kal::payslip
