#pragma once
// The declaration archives of a company ("/usr/lav/<company>/<name>"): where the common header
// fields lie in each archive, the buffer size of their records, the blank record of an archive,
// opening an archive with its failure message, and the add-or-rewrite that every record
// write goes through, also for the rows of a work archive.

#include <string>
#include <string_view>
#include <vector>

namespace kal::filing {

// Offsets of the common fields of a declaration archive's records; -1 where the archive has no
// such field. Any other archive name leaves the outputs untouched.
void sbPosizioniCampiArchivio(std::string_view archivio, int* tipo, int* mese, int* anno,
                              int* posizione, int* lavoratore, int* intero1, int* intero2,
                              int* intero3);

// The same offsets as one value (all -1 for an archive that is not a declaration archive).
struct CampiArchivio {
    int tipo = -1, mese = -1, anno = -1, posizione = -1, lavoratore = -1;
    int interi[3] = {-1, -1, -1};
};
CampiArchivio campiArchivio(std::string_view archivio);

// Size of the work buffer of an archive's records: 4,096 for tele_r2, else 2,048.
int fnDimensioneRecordArchivio(std::string_view archivio);

// The empty record of an archive's layout in a buffer of at least `lunghezzaRecord` bytes (the
// stored length of the open archive); false when the archive has no layout.
bool preparaBufferArchivio(std::string_view archivio, int lunghezzaRecord,
                           std::vector<char>& buffer);

// "/usr/lav/%04d/%s".
std::string percorsoArchivioLav(int azienda, std::string_view archivio);

// Shows an archive failure through the error display: `formato` holds "%d" for the error number
// and "%s" for the archive.
void mostraErroreArchivio(const char* formato, int errore, std::string_view archivio);

// Makes the company's folder of an area ("\usr\<area>\<company>") the current company folder, so
// that archives can be opened by their bare names. 0 done, non-zero when the folder is missing.
int fnCambiaCartellaAzienda(int azienda, const char* area);

// Opens "/usr/lav/%04d/%s"; on failure shows "Errore <%d> in apertura archivio: %s". The handle,
// or a negative value. The caller closes the handle.
int fnApriArchivioLavAzienda(int azienda, const char* archivio, int accesso, int blocco);

// Adds the record, or rewrites it when the add fails; when both fail shows "Errore <%d> in
// scrittura archivio: %s" with `nome`. 0 done, 1 failure. A record the handle has just read under
// the same key (or, with `cercaChiave`, one a look-up finds) is rewritten without trying the add.
int fnScriviRecord(int fd, const char* record, const char* nome, bool cercaChiave = false);

// Opens the work archive `archivio` for update and writes the row of `lunghezza` bytes as its
// record (add, or rewrite when it exists). 0 when the archive does not open (nothing written),
// else the write's answer (0 done, 1 failure).
int fnScriviRigaArchivioLavoro(const char* archivio, const char* record, int lunghezza);

}  // namespace kal::filing
