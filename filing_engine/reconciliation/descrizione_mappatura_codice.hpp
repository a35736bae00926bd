#pragma once
// The readable name of the declaration section an item code is mapped to, as the
// reconciliation windows show it next to the item: the pay-data pseudo-codes by name, the other
// codes by the DM mapping of their DM10 section.

namespace kal::filing {

// Fills `uscita` (`lunghezza` characters, blank first) with the description of the mapping of
// `codice` (4 characters). Blank for an empty code or a code missing from the DM10 tables; the
// codes S119 and S121 to S126 show their own short description instead.
void sbSezioneUniEmens_DescrizioneMappaturaDaCodiceDM10(const char* codice, char* uscita,
                                                        int lunghezza);

}  // namespace kal::filing
