#pragma once
// Payroll services of the payslip's calculation release.
//
// A payslip records the release of the payroll program that computed it as three integers
// (major, minor, revision: 1741, 1743, 1745 of the payslip). The declaration steps compare
// releases as one number, major x 1000 + minor x 10 + revision: release 14.15.0 is 14150, release
// 13.1.2 is 13012, so that a later release always gives a larger number as long as the minor
// stays below 100 and the revision below 10.

namespace kal::labor::svc5 {

// The release as one number (see above); negative parts count as 0.
long fnRelease_ToLongW32(int principale, int secondaria, int revisione);

// The release that computed the payslip (2,048-byte payslip record), as one number; 0 when no
// payslip is given.
long PAG_fnReleaseBusta_ToLongW32(const char* busta);

}  // namespace kal::labor::svc5
