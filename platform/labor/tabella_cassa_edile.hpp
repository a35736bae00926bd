#pragma once
// Payroll services of the building workers' fund table ("/usr/pag/base/tabcae"): where the fields
// of its 15 payment items and of its five subjection entries lie in the table's records.
//
// Item fields (width in bytes; the item's place in the main record unless noted):
//   0 label (25; its first 20 bytes are the five 4-byte category values that fixed-amount items
//     compare with the employee's), 1 and 2 company and worker rate (7-byte decimals), 3 to 20
//     one character each (base kinds, inclusion flags, surcharge flags), 21 and 22 kinds, 23 and 24
//     units, 25 the rate or fixed-amount switch, 26 to 28 one character each, 29 and 30 company and
//     worker fixed amounts (7), 31 and 32 total switches, 33 monthly minimum (7), 34 and 35 company
//     and worker gratuity percentages (7, in the second record, kind '3'), 36 subjection code, 37
//     applies-to-every-worker flag.
// Subjection-entry fields: 0 to 8 one character each, 9 a 7-byte decimal, 10 one character.

namespace kal::labor::svc5 {

// The byte offset of field `campo` (0 to 37) of payment item `voce` (0 to 14); -1 for an item or
// a field outside those ranges.
int getSpzVersamentiTabCE_W32(int voce, int campo);

// The byte offset of field `campo` (0 to 10) of subjection entry `voce` (0 to 4, subjection
// numbers 1 to 5); -1 outside those ranges.
int getSpzAssoggettamentiTabCE_W32(int voce, int campo);

}  // namespace kal::labor::svc5
