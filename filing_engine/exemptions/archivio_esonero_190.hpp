#pragma once
// The work archive of the L.190/2014 exemption print, HOME/eso190st: one record per worker, year,
// measure codes and row (an exemption kind 1-12 or a month 1-12; 0 for the records of the special
// years), with ten amounts a-j. Records of the same key merge: some amounts add up, others take
// the latest value.

namespace kal::filing {

constexpr int LUNGHEZZA_RECORD_ESO190ST = 256;

// The work record is the catalogue's eso190st; the index by year and codes (duplicates allowed)
// comes after the unique one.
namespace eso190st {
constexpr int CHIAVE_RIEPILOGO = 1;
}  // namespace eso190st

// Deletes and makes HOME/eso190st with its two indexes. The open handle (the caller closes it),
// or a negative value (shown).
int fnCreaArchivioEsonero190();

// Merges the record into the archive open at `fd`. A record whose ten amounts are all zero is not
// written (1). A new key is added (the add's result, 0 done); on an existing one amounts a and b
// are replaced with `sostituisci`, else added, c, d and f are added, e is replaced, and g, h, i,
// j are all replaced when any of the new ones is set (the rewrite's result, 0 done).
int fnAggiornaRecordEsonero190(int fd, const char* record, bool sostituisci);

// The codes of the measure of a worker record (at 159 and 163 of `record`) for the exemption type
// of the tele_r record (at 1692); for the types declared by coded items, from the worker's
// tele_rv items of kind "O" of the month in the company's archive.
void sbCodiciEsonero190(int azienda, const char* teleR, char* record);

// A copy of `record` under year `anno` (tax code from the tele_r record, row, names, qualification
// and codes, amounts a-f) merged without replacing. 1 written, else 0.
int fnScriviEsonero190Anno(int fd, const char* teleR, const char* record, int anno);

// Writes the worker's records of a tele_r record: one per exemption kind present and one for the
// month. `supplementari` (may be null) is the worker's supplementary master, `importoAggiuntivo`
// (7-byte decimal) amount f of the month record, `codice` (null: by the exemption type) the
// measure's code. 1 when a record was written, else 0 (also when the archive does not open).
int fnScriviEsonero190Lavoratore(const char* parametri, int azienda, const char* supplementari,
                                 const char* mtele, const char* teleR,
                                 const char* importoAggiuntivo, const char* codice);

}  // namespace kal::filing
