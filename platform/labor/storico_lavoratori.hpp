#pragma once
// The workers' history of a company's common folder: one record a worker, by fiscal code.

namespace kal::labor {

// Reads into `record` (at least the history record's length) the worker whose fiscal code is
// `codiceFiscale` from the history archive at `percorso` (its path without extension), the record
// of type `tipo` ("A"), on key `chiave` (1, the type and the fiscal code). 0 found; the archive's
// error when it cannot be opened; the record manager's answer (not found) otherwise. A record not
// found is left cleared. `flag` is kept for the callers' signature.
int fnLAVAccessoAnagraficaLavoratoriCOMExW32(const char* percorso, char* record,
                                             const char* codiceFiscale, const char* tipo,
                                             int chiave, int flag);

}  // namespace kal::labor
