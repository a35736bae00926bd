#pragma once
// cigsol: the wage-supplement and solidarity data of a payslip's pay items, one record of 2,048
// bytes per payslip and item (key: 'A', the payslip key, the item code). Like the other work
// archives it lives twice: the copy in the TEMP folder on which the payslip being edited works,
// and the company's archive "/usr/pag/%04d/cigsol" of the stored payslips.

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int LUNGHEZZA_RECORD_CIGSOL = 2048;

// Answer of a record filter of the deletion: 1 delete, 3 keep and go on, 2 stop.
using FiltroCigsol = int (*)(const char* record, void* dati);

// The key of the payslip's first record into `record`: "A", the payslip's year, employee, month,
// kind and number, and item code 0.
void sbChiaveCigsol(const char* busta, char* record);

// The archive's path into `percorso` (260 bytes): the company's for a code above 0, the TEMP copy
// otherwise. The path's length; 0 when there is no TEMP folder.
int fnNuovaCig_SetPathArc(int azienda, char* percorso);
// The empty archive copied from its template over `percorso`: 1 done, 0 not.
int fnCreaArchivioCigsol(const char* percorso);
// Copies every record of the payslip from `sorgente` into `destinazione` (written or rewritten):
// the number copied, -1 when an archive cannot be opened.
int fnCopiaRecordCigsolBusta(const char* sorgente, const char* destinazione, const char* busta);
// The record of the payslip's item `causale` (exact key) into `record` when given: 1 found, 0 not
// found or archive not opened.
int fnLeggiRecordCigsol(const char* percorso, int causale, int, const char* busta, char* record);

// The payslip's records one call at a time: with `*handle` -1 the archive is opened (the handle
// kept in `*handle`) and the first record read, afterwards the one after the record in `record`.
// 1 with the record while it belongs to the payslip, 0 at the end, -1 when the archive cannot be
// opened (told). The caller closes a handle of 0 or more (isam::isamcl).
int fnLeggiRecordCigsolSuccessivo(const char* percorso, int* handle, const char* busta,
                                  char* record);

// Writes `record` into the archive at `percorso` (added, or rewritten when its key exists); an
// archive that cannot be opened is told.
void sbScriviRecordCigsol(CalcoloBustaContext* ctx, const char* percorso, const char* record);

// Deletes the payslip's records of item `causale`, or of every item when it is below 1; with a
// filter only those it answers 1 for (or any answer but 2 and 3). When no wage-supplement record
// of the payslip remains the ceilings of the new-adjustment record are cleared. 0, or the result
// of the ceilings' clearing; 1 when the archive cannot be opened (shown).
int fnCancellaRecordCigsolBusta(CalcoloBustaContext* ctx, const char* percorso, int causale,
                                const char* busta, char* datiNuovoConguaglio, FiltroCigsol filtro,
                                void* dati);
// Clears the wage-supplement ceilings of the new-adjustment record; 0 (also without a record).
int sbAzzeraMassimaliCig(CalcoloBustaContext* ctx, char* datiNuovoConguaglio);

// Filter of the payslip's re-entry: spares the records whose reference pay was fixed by hand.
int fnFiltroCigsolConservaX(const char* record, void* dati);

// The immission's step: the payslip's records of the TEMP copy deleted, those fixed by hand kept.
int fnCancellaCigSolImmissione(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
