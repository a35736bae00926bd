#pragma once
// A new unique identifier text of the payroll services: 128 random bits written as 36 characters,
// five groups of 8, 4, 4, 4 and 12 upper-case hexadecimal digits joined by "-", without braces.
// The work archives that must not meet another run's take it as their name.

namespace kal::labor::svc5 {

constexpr int LUNGHEZZA_GUID = 36;

// Writes a new identifier and a terminator into `testo` (at least 37 characters). 0 done; -1 when
// `testo` is missing or no random source is available (`testo`, when given, becomes empty).
int Create_Guid_W32(char* testo);

}  // namespace kal::labor::svc5
