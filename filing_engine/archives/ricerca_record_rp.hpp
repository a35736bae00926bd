#pragma once
// The recovery record ("RP" of tele_r) that a later month wrote for an earlier month of the
// worker, with the worker's "DP" mtele record of the period it was written in.

namespace kal::filing {

// Walks the company's tele_r records of kind "RP" of the periods from `mese`/`anno` to the run's
// period (`parametri`) that are the worker's of the mtele record `recordLavoratore` and refer to
// `mese`/`anno` (reference year 1329, month 1331); for each, looks up the worker's "DP" mtele
// record of the RP record's own period, position and progressive. A record found is copied into
// `teleR` and the "DP" record over `recordLavoratore` (the latest in key order wins). Result:
// positive when one was found, else the last look-up's result (0 none, -1 mtele could not be
// opened); -1 when tele_r cannot be opened (said). Both records are 2,048 bytes.
int fnCercaRecordRP(const char* parametri, int mese, int anno, char* recordLavoratore, char* teleR);

}  // namespace kal::filing
