#pragma once
// The work archives of a payslip, common to the employees' and the collaborators' payroll: small
// archives keyed on the payslip ('A' or another letter, then year, worker, month, kind, number)
// that hold its companion data. Each lives twice: a temporary copy in the TEMP folder (company
// code 0 or less) with the working state of the payslip being edited, and the company's copy
// "<area>/%04d/<name>". The record operations open and close their archive themselves; how an
// archive is opened and how a failure is shown is the engine's own (its message channel).

#include <string>
#include <vector>

namespace kal::labor {

inline constexpr int LUNGHEZZA_PERCORSO_LAVORO = 260;

// How an engine opens a work archive (the handle, negative when it cannot be opened, the failure
// then shown) and shows the failure of a record operation (error code 99 and the text).
struct CanaleArchivioLavoro {
    int (*apri)(const char* percorso, int accesso, int blocco);
    void (*errore)(int codice, const char* testo);
};

// Opens through the base library's error box: "Errore <%d> in apertura [%c] archivio: %s".
int fnApriArchivioLavoroBase(const char* percorso, int accesso, int blocco);
// The channel of the base library's error box, for an engine without messages of its own.
const CanaleArchivioLavoro& canaleArchivioLavoroBase();

// Closes a work archive on every path.
class ArchivioLavoro {
  public:
    explicit ArchivioLavoro(int fd) : fd_(fd) {}
    ~ArchivioLavoro();
    ArchivioLavoro(const ArchivioLavoro&) = delete;
    ArchivioLavoro& operator=(const ArchivioLavoro&) = delete;
    int fd() const { return fd_; }
    bool aperto() const { return fd_ >= 0; }
    // A zeroed buffer of the archive's record length (at least the 12 bytes of the key).
    std::vector<char> buffer() const;

  private:
    int fd_;
};

// The folder of the TEMP copies of this process's work archives, ending with a separator: a folder
// of a unique name made for the process in the user's own "<TEMP>/kal-<uid>" (both 0700), removed
// with its archives when the process ends; empty when it cannot be made. Every reader and writer
// of a TEMP work archive names it through here.
const std::string& fnCartellaTemporaneaLavoro();

// The path of a work archive into `percorso` (260 bytes): the TEMP folder followed by the name
// for a company code of 0 or less, else "<area>/%04d/<name>" (area "/usr/pag" or "/usr/sub").
// The length of the path; 0 when there is no TEMP folder, the path does not fit (it is never
// cut), the name is missing, or a company's path has no area.
int fnPathArchivioLavoroArea(const char* area, int azienda, const char* nome, char* percorso);
// Copies the empty template "<cartella modelli>/<modello>" (record and index file) over the
// archive at `percorso` (no extension), replacing it: 1 when both files were copied, else 0.
int fnCreaArchivioLavoroArea(const char* cartellaModelli, const char* percorso,
                             const char* modello);

// The 10-byte payslip key (the letter, year, worker, month, kind, number) from the payslip record
// into the record, and the first per-archive field (bytes 10-11) cleared.
void sbChiaveBusta(const char* busta, char* record, char lettera = 'A');
// 1 when the two records belong to the same payslip (letter, year, worker, month, kind, number).
int fnStessaChiaveBusta(const char* a, const char* b);

// Adds the record and, when its key exists already, rewrites it: 0 done, 1 failed, after
// "Errore <%d> in scrittura archivio: %s" (only with `conMessaggio`).
int fnScriviORiscriviRecordLavoro(const CanaleArchivioLavoro& canale, int fd, const char* record,
                                  const char* percorso, bool conMessaggio = true);
// Reads the record whose key the record holds (exact read on key 0): 1 found, 0 not, -1 when
// the archive cannot be opened.
int fnLeggiRecordLavoro(const CanaleArchivioLavoro& canale, const char* percorso, char* record);
// Writes or rewrites one record: 0 done, 1 failed, -1 when the archive cannot be opened.
int fnScriviRecordLavoro(const CanaleArchivioLavoro& canale, const char* percorso,
                         const char* record);
// Deletes the given record by its key: 0 done, 1 failed ("Errore <%d> in cancellazione
// archivio: %s"), -1 when the archive cannot be opened.
int fnCancellaRecordLavoroSingolo(const CanaleArchivioLavoro& canale, const char* percorso,
                                  const char* record);
// Deletes every record of the payslip (and, when `offsetFlag` >= 0, only those whose byte there
// holds `flag`); a failing record is reported and the deletion goes on with the next. 1 when a
// record of the payslip (that the selection takes) was met, 0 when none, -1 when the archive
// cannot be opened. `fallite` (optional) receives the number of failed deletions.
int fnCancellaRecordLavoroBusta(const CanaleArchivioLavoro& canale, const char* percorso,
                                const char* busta, int offsetFlag, char flag,
                                int* fallite = nullptr, char lettera = 'A');
// Copies every record of the payslip from the source archive (read) into the target archive
// (update), writing or rewriting each; a failed write is shown and the copy goes on. The number
// of records met; -1 when either archive cannot be opened.
int fnCopiaRecordLavoroBusta(const CanaleArchivioLavoro& canale, const char* sorgente,
                             const char* destinazione, const char* busta, char lettera = 'A');

// buscausa, the detail of a payslip's pay items: 'A', the payslip key and the item's number (the
// int16 at 10, which each payroll's callers fill with the number they key the detail by).

// The payslip key of the record (the item's number cleared).
void sbChiaveBusCausa(const char* busta, char* record);
// Reads the record of the payslip and item into `record` (2,048 bytes; none: only the answer): 1
// found, 0 not, -1 when the archive cannot be opened.
int fnLeggiBusCausa(const CanaleArchivioLavoro& canale, const char* percorso, const char* busta,
                    int voce, char* record);

}  // namespace kal::labor
