#pragma once
// Carrying a payslip onto its other-data record ('D', archive "abuste") before the record is
// written, so that the record is filed under the payslip it belongs to.

namespace kal::labor::files {

// Gives the other-data record `altriDati` the letter 'D' and the payslip's key (year, employee,
// month, kind and number: bytes 1 to 9 of `busta`); the other bytes of the record stay as they
// are. 0 done; -1 when an argument is missing (nothing is changed).
int fnLAVRiportaAltriDatiW32(const char* busta, char* altriDati);

}  // namespace kal::labor::files
