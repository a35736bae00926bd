#pragma once
// Whether a worker belongs to the company's public-sector declaration: the workers' archive
// "/usr/lav/%04d/dmadip", key 'A', the kind (2-byte integer, 0 for the worker's own record) and
// the 16-character worker code.

namespace kal::filing {

// 1 when dmadip of the company holds the worker's record of kind 0; the record is then copied
// into `record` when given, at most `lunghezza` bytes. 0 otherwise, also, silently, when the
// archive cannot be opened.
int fnEsisteLavoratoreDmaDip(int azienda, const char* lavoratore, char* record, int lunghezza);

}  // namespace kal::filing
