#pragma once
// The rate of the INPS body of a payslip's sector: among the twelve bodies of the sector table
// ("/usr/pag/base/tabae", codes at 459 + 4k, rates at 375 + 7k) the body "0001" carries a rate
// that the hiring exemption does not cover, so it comes off the rate of the rated items.

namespace kal::filing {

// 1 with `aliquota` (7-byte decimal) the rate of the first body "0001" of the sector named by
// the payslip's 2-byte code at 150; 0 with a zero rate when the payslip names no sector, the
// sector is not in the table or has no such body.
int fnAliquotaEnteInpsSettore(const char* busta, char* aliquota);

}  // namespace kal::filing
