#pragma once

#include <functional>

#include "platform/labor/archivi_lavoro_busta.hpp"

// Work archives of a payslip: small archives keyed on the payslip that hold its companion data.
// Each lives twice: a temporary copy in the TEMP folder (company code 0 or less) with the working
// state of the payslip being edited, and a permanent copy "/usr/pag/%04d/<name>" of the company.
// One pattern serves them all: path, creation from the empty template, payslip key, open, write
// or rewrite, deletion of a payslip's records, confirmation, next progressive.

namespace kal::payslip {

inline constexpr int LUNGHEZZA_PERCORSO = 260;

// The path of a work archive into `percorso` (260 bytes): the TEMP folder followed by the name
// for a company code of 0 or less, else "/usr/pag/%04d/<name>". The length of the path; 0 when
// there is no TEMP folder or the path does not fit.
int fnPathArchivioLavoro(int azienda, const char* nome, char* percorso);
int fnPathArchivioBusAnfp(int azienda, char* percorso);
int fnPathArchivioBusCausa(int azienda, char* percorso);
int fnPathArchivioBusMalat(int azienda, char* percorso);
int fnPathArchivioBusRes30(int azienda, char* percorso);
int fnPathArchivioBusDimd(int azienda, char* percorso);
int fnPathArchivioBusConfs(int azienda, char* percorso);
int fnPathArchivioEvCigBs(int azienda, char* percorso);

// Copies the empty template "/usr/pag/idx/<modello>" (record and index file) over the archive at
// `percorso` (no extension), replacing it: 1 when both files were copied, else 0.
int fnCreaArchivioLavoro(const char* percorso, const char* modello);
int fnCreaArchivioBusAnfp(const char* percorso);
int fnCreaArchivioBusCausa(const char* percorso);
int fnCreaArchivioBusMalat(const char* percorso);
int fnCreaArchivioBusRes30(const char* percorso);

// Visits, in key order, the records of the busres30 archive at `percorso` that belong to the
// payslip `busta` (type, year, employee, month, kind and number); an archive that cannot be
// opened visits nothing.
void sbVisitaRecordBusRes30Busta(const char* percorso, const char* busta,
                                 const std::function<void(const char* record)>& visita);
int fnCreaArchivioEvCigBs(const char* percorso);

// Deletes the record file and the index file of the archive at `percorso`, ignoring failures;
// the result of the second deletion (0 done, -1 not).
int sbCancellaFileTemp(const char* percorso);

// Opens an archive; on a negative handle shows "Errore <%d> in apertura [%c] archivio: %s".
// fnApriArchivioLavoro shows it as a base-library error box, fnApriArchivioBusta through the
// engine's messages (so that web mode logs it).
int fnApriArchivioLavoro(const char* percorso, int accesso, int blocco);
int fnApriArchivioBusta(const char* percorso, int accesso, int blocco);
// The same through the engine's messages; when the setting "KAL" holds "KAL" the message ends
// with "\n(Sorgente: %s Linea: %ld)": the caller's source file after its last backslash, and line.
int fnApriArchivioConSorgente(const char* percorso, int accesso, int blocco, const char* file,
                              long linea);

// While it lives, the archive-level operations below open their archives in the form that names
// the given source file and line (the CIG-event archive's operations use it).
class GuardiaSorgenteArchivio {
  public:
    GuardiaSorgenteArchivio(const char* file, long linea);
    ~GuardiaSorgenteArchivio();
    GuardiaSorgenteArchivio(const GuardiaSorgenteArchivio&) = delete;
    GuardiaSorgenteArchivio& operator=(const GuardiaSorgenteArchivio&) = delete;

  private:
    const char* file_;
    long linea_;
};

// Adds the record and, when its key exists already, rewrites it: 0 done, 1 failed, after
// "Errore <%d> in scrittura archivio: %s" (through the engine's messages, or as a base-library
// error box for the Msg form).
int fnScriviORiscriviRecord(int fd, const char* record, const char* percorso);
int fnScriviORiscriviRecordMsg(int fd, const char* record, const char* percorso);
// The same for the sickness work copy of payslips: the message only when an archive name is given.
int fnScriviORiscriviBusMalat(int fd, const char* record, const char* nomeArchivio);

// The 10-byte payslip key (the letter, year, employee, month, kind, number) and the test that
// two records belong to the same payslip: the work archives' own, common to both payrolls.
using labor::fnStessaChiaveBusta;
using labor::sbChiaveBusta;

// Deletes every record of the payslip (and, when `offsetFlag` >= 0, only those whose byte there
// holds `flag`); a failing record is reported and the deletion goes on with the next. 1 when a
// record of the payslip (that the selection takes) was met, 0 when none, -1 when the archive
// cannot be opened. `fallite`
// (optional) receives the number of failed deletions.
int fnCancellaRecordLavoroBusta(const char* percorso, const char* busta, int offsetFlag, char flag,
                                int* fallite = nullptr, char lettera = 'A');

// Confirm all, or delete the confirmed: with `cancella` every record of the payslip whose flag is
// 'S' is deleted (1 when a deletion failed, else 0); without it every record of the payslip gets
// 'S' and is written back (the result of the last write). -1 when the archive cannot be opened.
int fnConfermaOCancellaLavoroBusta(const char* percorso, const char* busta, int offsetFlag,
                                   int cancella);

// One more than the progressive (int16 at `offsetProgressivo`) of the payslip's last record; 1
// when it has none. With `offsetSelettore` >= 0 only the records whose int16 there equals
// `selettore` count, and the selector is part of the search key. -1 when the archive cannot be
// opened.
int fnProssimoNumeroLavoro(const char* percorso, const char* busta, int offsetProgressivo,
                           int offsetSelettore = -1, int selettore = 0, char lettera = 'A');

}  // namespace kal::payslip

namespace kal::payslip {

// Copies every record of the payslip from the source archive (read) into the target archive
// (update), writing or rewriting each; a failed write is shown and the copy goes on. The number
// of records met; -1 when either archive cannot be opened.
int fnCopiaRecordLavoroBusta(const char* sorgente, const char* destinazione, const char* busta,
                             char lettera = 'A');

// How the archive-level operations open a work archive and show a failure: the engine's
// messages, and the open in the form that names the caller's source when one is set.
const labor::CanaleArchivioLavoro& fnCanaleArchivioLavoroBusta();

// Reads the record whose key the record holds (exact read on key 0): 1 found, 0 not, -1 when
// the archive cannot be opened.
int fnLeggiRecordLavoro(const char* percorso, char* record);

// Deletes the given record: 0 done, 1 failed (shown), -1 when the archive cannot be opened.
int fnCancellaRecordLavoroSingolo(const char* percorso, const char* record);

// Writes or rewrites one record, opening and closing the archive: 0 done, 1 failed, -1 when the
// archive cannot be opened.
int fnScriviRecordLavoro(const char* percorso, const char* record);

// Offers every record of the payslip, in key order, to the callback with the caller's data: the
// callback answers 3 to pass a record without counting it, 2 to stop, anything else to count it.
// Without a callback every record counts. The count; -1 when the archive cannot be opened.
int fnScorriRecordLavoroBusta(const char* percorso, const char* busta,
                              int (*callback)(const char* record, void* dati), void* dati,
                              char lettera = 'A');

}  // namespace kal::payslip

namespace kal::payslip {

// Clears a record of a work archive to the empty form of its layout `numeroLayout` of the work
// archives' descriptor "pagbus03" (texts blank, numbers zero): 0 done, 1 when the layout is
// unknown (nothing written).
int fnAzzeraRecordLavoro(int numeroLayout, char* record, int lunghezza);

// First or next record of the payslip with a handle the caller keeps: with a negative `*handle`
// the archive is opened for reading (the handle stored for the caller), the key `chiave` selected
// when it is 0 or more (with its `lunghezzaCampo` characters at `offsetCampo` cleared in the
// search key) and the first record not below the payslip's key read; otherwise the record after
// the caller's previous one (in `record`). Reading goes on until a record of the payslip is read
// (1, copied to `record`) or the archive ends (0); -1 when it cannot be opened or has no such key.
// The caller closes the handle. `lettera` is the key letter of the archive, as for the others.
int fnLeggiLavoroSuccessivo(const char* percorso, const char* busta, int* handle, char* record,
                            int chiave = -1, int offsetCampo = 0, int lunghezzaCampo = 0,
                            char lettera = 'A');

}  // namespace kal::payslip

namespace kal::payslip {

// Offers the payslip's records of the calculation-log archive of the payslip's year
// ("/usr/pag/%04d/bustelog%.4d", or "bustelog%.4d" of the current company folder for a company
// code of 0 or less) to the callback with the caller's data: all groups for a negative group,
// else only that group; the callback's 2 stops the walk. 0; nothing is done without a callback.
int fnScorriLogBusta(int azienda, const char* busta, int gruppo,
                     int (*callback)(const char* record, void* dati), void* dati);

}  // namespace kal::payslip
