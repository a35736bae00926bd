#pragma once
// The run's TFR-recovery archive "mtele402" in the work folder ("HOME"): a copy of the empty
// declaration-record archive (its record size and main key), one record per worker declaration
// record, holding the DM10 codes and amounts of the worker's TFR recoveries, the solidarity tables
// whose codes are missing and the worker's end-of-employment date. The recovery steps of the
// workers fill it; the solidarity recovery of the company declaration reads it.
//
// Record: the layout mtele402 of the catalogue. The extra index, duplicates allowed, orders by
// type, year, month, worker and progressive of the declaration key.

namespace kal::filing {

// Copies the empty declaration-record template "mtele" of "/usr/lav/idx" to HOME/mtele402
// (replacing an earlier copy) and adds the extra index; a copy of that form that this process
// made is emptied instead. 0 done; -1 when the template cannot be
// copied, the copy cannot be opened or the index cannot be added.
int fnCreaCopiaMtele402();

// Records a TFR recovery for the worker of the declaration record `mtele`, under the record of
// the key, the record's qualification code and `testo` (10 characters): `codice` (4 characters;
// null or blank for none) takes the first of the ten code slots that is blank or holds the same
// code and `importo` (7-byte decimal) is added to that slot's amount; a `dataCessazione` given
// (4-byte date, null for none) is stored; a `tabella` above 0 takes the first table slot that is
// 0 or equal. A code or table finding all ten slots taken by others is not stored. The record is
// added, or rewritten when it exists. 0 done, also when the archive cannot be opened; -1 with
// "Errore <%d> in aggiornamento archivio: %s" when it cannot be written.
int fnScriviMtele402(const char* mtele, const char* testo, const char* codice, const char* importo,
                     int tabella, const char* dataCessazione);

}  // namespace kal::filing
