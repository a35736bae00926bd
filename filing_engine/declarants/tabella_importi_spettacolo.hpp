#pragma once
// The table of the entertainment and sports workers' amounts by pay code: entries of 72 bytes,
// the code (2 characters) at 0, the quantity at 2, the amount at 9 and four further amounts at
// 16 to 37 (7-byte decimals), blank characters at 44 and 49, 2-byte fields at 45, 47 and 50,
// the month at 52 and further integers at 56 and 68 (4 bytes), the start and end dates at 60 and
// 64.

namespace kal::filing {

constexpr int LUNGHEZZA_VOCE_SPETTACOLO = 72;
constexpr int NUMERO_VOCI_SPETTACOLO = 30;

// Clears the first `voci` entries of `tabella`.
void sbAzzeraTabellaImportiSpettacolo(char* tabella, int voci);

}  // namespace kal::filing
