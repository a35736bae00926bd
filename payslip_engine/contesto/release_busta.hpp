#pragma once
// The program release stamped on a payslip: the release of the installed payroll program that
// computed it, which later releases compare to decide which of their rules the payslip follows.

namespace kal::payslip {

// The release file of the payroll program.
inline constexpr const char* FILE_RELEASE_PAGHE = "pag.mew";

// Stamps the payslip (2,048-byte record) with the release recorded in the release file: its
// three numbers go into the payslip's release fields. 0, and the payslip untouched, when the
// release cannot be read; 1 after stamping.
int fnReleaseMewCorrente(char* busta);

// The installed program's release as one comparable number; 0 when it cannot be read.
long fnReleaseInstallata();

}  // namespace kal::payslip
