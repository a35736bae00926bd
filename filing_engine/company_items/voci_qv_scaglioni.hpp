#pragma once
// The banded rates of a company's "QV" items: each section-13 item of tele_da accumulates the
// workers' base of a code for the period and position; the company's bands (six thresholds at
// 1821 and six rates at 1863 of the company record, 7-byte decimals, applied when 403 is 'S')
// turn it into the amount due, and the workers' reconciliation amounts of the code follow.

namespace kal::filing {

// For the "QV" items (kind "QV", code at 121, amount at 125) of the atele record's month, year
// and position whose code is a section-13 DM10 code: the first band whose threshold is not below
// the amount converts it (amount x rate / 100, rounded to the currency) and, unless the item is
// marked 'X' at 246, sets the workers' amounts with that rate; a base above every threshold is
// left as it is. Without bands (403 not 'S', or a zero threshold met first) the item is emptied,
// the workers' amounts of the code set to zero, and the emptied items are deleted afterwards.
// 0 done; -1 when tele_da cannot be opened (shown); 1 after a write or delete failure (shown).
int sbRicalcolaVociQV(const char* azienda, const char* atele);

// Sets, in the reconciliation records of the atele record's month and year of the atele
// record's position (any position when the company has a centralised one; a record whose
// position cannot be read takes part), every debit slot of `codice` to the record's section-13
// total (973) x `aliquota` / 100. 1 when a record was written, 0 none, -1 on an open or write
// failure (shown).
int fnRicalcolaTeleRilQV(const char* codice, const char* aliquota, const char* atele, int azienda);

}  // namespace kal::filing
