#pragma once
// The company's treasury-fund compensation set against the workers' reconciliation records: the
// part of each worker's quota item that the compensation does not cover is moved to the item of
// the quota paid in full, so that the workers' items add up to what the company declares.

namespace kal::filing {

// Spreads the compensation `compensazione` (7-byte decimal, reduced in place by what it covers)
// over the workers' credit items `codice` ("PF10" or "PA10") of the reconciliation records of
// the month of the atele record (year 1, month 3, position 7) in "/usr/lav/<company>/tele_ril",
// in key order. A record takes part when the company has a centralised INPS position, when the
// position its number names cannot be read from "/usr/pag/base/inps", or when that position's
// code is the atele record's. Each item keeps what the compensation left covers; the excess goes
// to the item of the same family ending in "20" ("PF20", "PA20"; flag from the code table), in
// the record's item of that code when it has one, else in its first free credit slot.
// 1 when a record was rewritten, 0 when none changed, -1 when tele_ril cannot be opened or a
// record cannot be written (shown; the walk goes on).
int fnRipartisciCompensazioneTeleRil(const char* atele, int azienda, char* compensazione,
                                     const char* codice);

}  // namespace kal::filing
