#pragma once
// The progressive totals of a worker's hiring exemption, carried in the worker's tele_r record of
// the month and brought forward from the previous month: 1637 quotas, 1644 available
// contributions, 1658 exemption items declared, 1665 recovery items declared (each with the
// amounts of the twelve event groups). For the kinds of the first years (1-6, 17, 24, 42, 43) the
// final settlement runs when the relationship or the exemption ends: what was due is compared
// with what was applied and recovered, and the difference is posted as a recovery or, negative,
// as a restitution. Amounts are 7-byte decimals.

namespace kal::filing {

// Brings the totals of the worker record's tele_r forward and adds the month's figures; may post
// the settlement and take over the totals of a previous employer from the numeric card and the
// supplementary data (1893, 1900, 1907, 1914), once per period. `fdMtele` is an open handle of
// the company's mtele or -1. `teleR` is a 4,096-byte work record (event groups 11 and 12 beyond
// the archive's 2,048 bytes), changed in memory only. Kinds 27 to 41, whose
// items are information items of tele_rv, are left to their own step.
void sbProgressiviEsonero(const char* parametri, const char* recordAzienda, int fdMtele,
                          const char* recordLavoratore, char* teleR, const char* dipendente,
                          const char* datiSupplementari, const char* busta,
                          const char* nuovoConguaglio, int tipo);

// The settlement's difference into `differenza`: the smaller of the total quota (1637) and the
// total available (1644) of `totali` (a tele_r image), at most 3,250.00 for kind 5 and at most the
// annual amount `annuo` for the other kinds (when they have one), less the applied (1658) and
// recovered (1665) totals.
void sbDifferenzaConguaglioEsonero(int tipo, const char* totali, const char* annuo,
                                   char* differenza);

// Adds to 1637 the first amounts and to 1644 the second amounts of the twelve event groups of
// `teleR`, plus its 1476 and 1483.
void sbAggiungiImportiMeseEsonero(char* totali, const char* teleR);

}  // namespace kal::filing
