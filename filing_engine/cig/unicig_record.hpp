#pragma once
// The UniEmens-CIG elements of unicig_r ("/usr/lav/<company>/unicig_r", 2,048-byte 'U' records
// with the worker key of the declaration archives): merging the weeks and event totals of a
// worker's elements into one record, finding an element, numbering a new one, and keeping only
// the CIG content of an element.

namespace kal::filing {

constexpr int LUNGHEZZA_ELEMENTO_UNICIG = 2048;

// Merges into `record` (an element-shaped record: family 'U', kind, worker key at 2 to 33 and the
// pay-data number at 34) the week groups and event totals of the worker's stored elements; the
// record's own groups and totals are cleared first. The scan starts at the key's elements with 1
// at 34 and ends at the first record whose key or value at 34 differs from the record's. A week
// goes to the group of the same number or the first empty one (dropped when none is left); its
// coverage is taken when the group's is blank or '2'; its codes are added without repeats. An
// event total is added to the cell of the same code, else to the first empty cell. 1 when an
// element was merged, 0 when none, -1 when unicig_r cannot be opened ("Errore <%d> in apertura
// archivio: %s").
int UniemensCig_fnMergeSettimane(int azienda, char* record);

// 1 when the key of `chiave` (bytes 0 to 35, scanned as by the merge) has an element; with an
// identifier (16 characters, or null for none) only an element whose authorised event, reached
// through its payslip (699) and the payslip's CIG base event of its pay item (709), carries that
// identifier. 0 when none; -1 when unicig_r cannot be opened (shown).
int fnCercaUnicigR(int azienda, const char* chiave, const char* identificativo);

// 1 when "/usr/pag/<company>/buste" holds the payslip of the 10-byte key `chiaveBusta` (read into
// `busta`, 2,048 bytes); else 0, also when the archive cannot be opened.
int fnEsisteBustaChiave(int azienda, const char* chiaveBusta, char* busta);

// Through the open unicig_r handle `fd`: 1 when an element of the key of `record` (bytes 0 to 35)
// has its pay-item code (709) and event number (711), the stored element copied over `record`;
// else 0.
int fnCercaElementoUnicig(int fd, char* record);

// 1 + the highest element number (36) among the elements of the key of `record`; 1 when none.
int fnProssimoElementoUnicig(int fd, const char* record);

// 1 for the CIG codes of the elements: COR, CSR, CDR, FDR, AIO, AIS, AOR, ASR.
int fnIsCodiceCIGUnicig(const char* codice);

// 1 when one of the event codes of week group `gruppo` (0 to 5) is a CIG code.
int fnSettimanaHaCodiceCIG(const char* record, int gruppo);

// Keeps only the CIG content of an element: the groups holding a CIG code, in order, each with
// its week number, coverage and only its CIG codes; the event totals keep only the CIG codes, with
// totals and counts cleared.
void sbFiltraCodiciCIG(char* record);

}  // namespace kal::filing
