#pragma once
// The exemption kinds whose items are declared as worker items (tele_rv) rather than in the
// DM10 archive.

namespace kal::filing {

// 1 for the exemption kinds 27 to 41, else 0.
int fnIsTipoEsonero27_41(int tipo);

}  // namespace kal::filing
