#pragma once
// What the hiring-exemption steps share: the months and days over which an annual exemption is
// spread, the DM10 codes of an exemption kind (the exemption itself, the recovery of an amount
// carried from earlier months, the restitution of an amount applied in excess), the contributions
// available to absorb the exemption and a rounded percentage.
//
// Amounts are 7-byte decimals. The supplementary data of the year (dipa) give the exemption
// window (485 from, 473 to, 4-byte dates), the days to deduct (2-byte at 512 and 518), the type
// (1359), the months (1368, and 1481 for the second part), the codes (1370, 1526, 4 characters)
// and the worker-type letter at 793.

namespace kal::filing {

// Months over which the annual amount is spread: 12, unless both the type (1359) and the months
// (1368) are set; then the months, or for kind 7 the second months (1481) when set.
int fnMesiEsonero(int tipo, const char* datiSupplementari);

// Days over which the annual amount is spread: kind 5 1095, kind 19 1064, kind 4 the days of its
// window (to - from + 1) less the days at 512 and 518 (365 when a date is missing), else 365.
int fnGiorniAnnoEsonero(int tipo, const char* datiSupplementari);

// The exemption code of the kind into `codice` (4 characters; left as it is when the kind has
// none): 1 "TRIE", 2 "BIAG" for an agricultural two- or three-year qualification else "BIEN",
// 6, 17 and 24 none, 7 the code at 1526 when set, any other kind up to 43 the code at 1370.
void sbCodiceDM10Esonero(int tipo, const char* datiSupplementari, const char* qualifica,
                         char* codice);

// The recovery code of an amount carried from earlier months: 1 "L700", 2 "L702" ("L703"
// agricultural), 3 "L704"/"L705" for the codes "BSUD"/"D367", 4 "L706"/"L708" for "OCGI"/"D394",
// 5 "L709" for "BASL". Four blanks when the kind has none.
void sbCodiceRecuperoEsonero(int tipo, const char* datiSupplementari, const char* qualifica,
                             char* codice);

// The restitution code of an amount applied in excess: 1 "M304", 2 "M305" ("M306" agricultural),
// 3 "M312"/"M313" for "BSUD"/"D367", 4 "M314"/"M315" for "OCGI"/"D394". Four blanks otherwise.
void sbCodiceRestituzioneEsonero(int tipo, const char* datiSupplementari, const char* qualifica,
                                 char* codice);

// The worker's contributions available for the exemption into tele_r 1483: 1581 less 1588, 1595,
// 1602, tele_r2 512, 1609 and 1616.
void sbCapienzaEsonero(char* teleR, const char* teleR2);

// `risultato` = `percentuale` % of `importo`, rounded to the cent; zero when either is zero.
void sbPercentualeArrotondataImporto(const char* importo, const char* percentuale, char* risultato);

}  // namespace kal::filing
