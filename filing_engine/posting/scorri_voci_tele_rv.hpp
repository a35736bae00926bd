#pragma once
// The walk of a company's coded items of one kind ("NC", "KC") of a month in tele_rv
// ("/usr/lav/<company>/tele_rv"). Item key: kind 0 (2 characters), month 2, year 4, position 6
// (10 characters), worker code 16 (16 characters).

namespace kal::filing {

// Visitor of the walk: called with each item; 2 stops the walk.
using VisitatoreVoceTeleRV = int (*)(const char* voce, void* contesto);

// Walks the items of kind `tipo` of (anno, mese), of the position `posizione` (null: any) and of
// the worker code `lavoratore` (null: any), in key order, calling the visitor with each. 0 done,
// -1 when tele_rv cannot be opened (shown).
int fnScorriVociTeleRV(int azienda, const char* tipo, int anno, int mese, const char* posizione,
                       const char* lavoratore, VisitatoreVoceTeleRV visitatore, void* contesto);

}  // namespace kal::filing
