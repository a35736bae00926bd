#pragma once
// Whether a worker has, in a month, one of the employment incentives that exclude other reliefs:
// the declared incentives GECO, GAPP, GALT, or the worker items GI36, GI48, EG36, EG48, RIOC,
// ESWB, ESCA of tele_rv.

namespace kal::filing {

// 1 when the worker of the mtele "DC" record (month 2, year 4, position 6, worker code 16,
// progressive 32) has, in the record's month, a non-zero amount of those declared incentives or
// one of those worker items (a tele_rv that cannot be opened counts as holding one); else 0.
int fnEsisteIncentivoOccupazionaleDC(int azienda, const char* mteleDC);

// The same over every "DC" record of the worker (`lavoratore`, 16 characters) of the month,
// progressives from 1; in 2021 the items GI36, GI48, EG36, EG48, RIOC of October to December
// 2021 also count, in 2022 ESWB of September and October and ESCA of October to December 2022.
int fnEsisteIncentivoOccupazionale(int azienda, const char* lavoratore, int mese, int anno);

}  // namespace kal::filing
