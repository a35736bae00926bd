#pragma once
// The South-decontribution amounts of a worker's month in the tele_r2 record (7-byte decimals):
// 288 the employer contributions of the month, 295, 302, 309, 316 and 337 the parts the relief
// does not cover, 323 the amount already relieved, 330 the relief, 344 the rate and 435 the base
// of the relief.

namespace kal::filing {

// Net contributions = 288 - 295 - 302 - 309 - 337 - 316 into `netto`; room for the relief = net
// less 323, never below zero, into `sgravio`. Either output (7-byte decimal) may be null.
void sbDecontribuzioneSud_Netto(const char* teleR2, char* netto, char* sgravio);

// Clears the amounts of the relief: 435, 344, 288, 295, 302, 309, 337, 316, 323 and 330.
void sbAzzeraImportiTeleR2(char* teleR2);

}  // namespace kal::filing
