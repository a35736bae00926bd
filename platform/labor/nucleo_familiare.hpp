#pragma once
// The family unit of an employee for the family allowance, counted from his family members of
// the year (detrfam, the company's folder being the current one).

namespace kal::labor::files {

// Counts into the employee master given (`anagrafica`, its employee and family year read from
// it) the members of the family unit for the allowance: the employee himself, and every family
// member of the year marked as counting for the allowance and not left out of the year's
// dependants (status 'N'), less `figliEsclusi` children (never below the employee alone). The
// count goes into the master's number of family members. 0 counted; otherwise the error of the
// family-member archive (the master is left unchanged).
int fnConteggiaNucleoFamiliareAssegniW32(char* anagrafica, int figliEsclusi);

}  // namespace kal::labor::files
