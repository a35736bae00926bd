#pragma once
// The record manager: indexed archives of fixed-length records, as the routines of the suite call
// it. An archive is the file pair "<name>.dat" (an SQLite database holding the records and their
// keys) and "<name>.idx" (format stamp, record length and key descriptions; also the lock file).
// Handles are small integers; record images are byte buffers of the archive's record length.

#include <cstdint>

#include "platform/isam/campi.hpp"

namespace kal::isam {

// Error numbers the callers compare; every other failure has its own number (see errori.hpp).
enum : int {
    ENOENT_ARCHIVIO = 2,  // no such archive
    ENOREC = 130,         // no such record
    ENOCURR = 131,        // no current record (end or start of the archive)
    EDUPL = 140,          // duplicate key
    ELOCKED = 141,        // record held by another handle
    EFLOCKED = 142,       // archive held exclusively by another handle
};

// Key description: 68 bytes. int16 flags (bit 0: duplicates allowed), int16 number of parts (1 to
// 10), 4 bytes reserved, then 10 parts of three int16: kind, start, length. Integers in the
// description are in the machine's own order. Every part lies inside the record.
constexpr int LUNGHEZZA_DESCRIZIONE_CHIAVE = 68;
constexpr int MAX_PARTI_CHIAVE = 10;
constexpr int16_t CHIAVE_DUPLICATI = 1;
// Part kinds: characters compare as stored; integers, dates and decimals compare by value.
enum : int16_t {
    PARTE_CARATTERI = 0,
    PARTE_INTERO = 1,    // 2-byte integer (length 2)
    PARTE_LUNGO = 2,     // 4-byte integer or date (length 4)
    PARTE_DECIMALE = 3,  // decimal amount of the part's length (1 to 16 bytes)
};
// Added to a part's kind: the part runs in descending order (its key bytes are compared
// reversed), so that the records of one leading value come latest first.
constexpr int16_t PARTE_DISCENDENTE = 0x80;
struct ParteChiave {
    int16_t tipo;
    int16_t inizio;
    int16_t lunghezza;
};
struct DescrizioneChiave {
    int16_t flag;
    int16_t numeroParti;
    char riservato[4];
    ParteChiave parti[MAX_PARTI_CHIAVE];
};
static_assert(sizeof(DescrizioneChiave) == LUNGHEZZA_DESCRIZIONE_CHIAVE);

// Access 'r' read or 'u' update; lock 'm' (manual), 'a' (automatic) or 'x' (exclusive). The
// letters may come as their character codes; every combination is accepted. Results: a handle
// (0 or more), or -1 with the reason in get_iserrno().
int isamoo(const char* percorso, int accesso, int blocco);
int isamcl(int fd);
int isamkey(int fd, int n);
int isamrk(int fd, char* record, int modo);
int isamrg(int fd, char* record, int modo);
int isamrn(int fd, char* record, int modo);
int isamrp(int fd, char* record, int modo);
int isamrf(int fd, char* record, int modo);
int isamrl(int fd, char* record, int modo);
int isamwa(int fd, const char* record);
int isamrw(int fd, const char* record);
int isamdr(int fd, const char* record);
// Deletes, in one statement, every record whose selected key has the buffer's first `parti`
// parts (1 up to the key's parts): 0 (also when there is none), or -1 with the error: 141 when
// another handle holds one of them, and then nothing is deleted. The cursor keeps its place.
int cancellaIntervallo(int fd, const char* record, int parti);
// The first step of a write that adds a record or, when its key is there, rewrites it: where the
// record is known to be there (the handle's current record has the record's unique primary key
// or, with `cercaChiave`, a look-up by that key finds it) the rewrite, without the add that would
// fail on the key. 0 rewritten; -1 the rewrite failed (the error in get_iserrno(), the one the
// rewrite after a failed add would give); 1 not known to be there, nothing done: the caller adds.
int riscriviSeRegistrato(int fd, const char* record, bool cercaChiave = false);
int get_iserrno();

// The failures of the storage in this process so far: a damaged or truncated archive, a full disk,
// an input/output error, a permission or a read-only file system, too many open files. A run
// compares the count before and after its work to learn that a read or a write failed even where
// the step that met it went on. The ordinary outcomes (no archive, no record, end of the archive,
// duplicate key, record or archive held) are not counted. The last such failure's number, 0 when
// none happened.
long guastiArchivi();
int ultimoGuastoArchivi();
// The reads of records asked of the record manager in this process so far (isamrk, isamrg,
// isamrn, isamrp, isamrf, isamrl), whatever their outcome: what a step reads is measured by the
// count before and after it.
long lettureArchivi();

int ais_build(const char* percorso, int lunghezzaRecord, int riservato, const void* chiavi,
              int numeroChiavi, int modo);
// Builds the archive where none stands under its name: no files at all, or the pair a build cut
// short leaves (a sidecar without its description, or none, beside a .dat file that holds no
// record). For the archives a program makes the first time it needs them, after their open
// failed. 0 built; 1 nothing done: an archive stands there (the next open tells how it is) or
// another handle holds it; -1 with the error, 153 when a .dat file that holds records (or cannot
// be read) has a sidecar without its description: that one is never rebuilt.
int costruisciSeManca(const char* percorso, int lunghezzaRecord, const void* chiavi,
                      int numeroChiavi);
int ais_open(const char* percorso, int modo);
int ais_close(int fd);
int ais_indexinfo(int fd, void* out, int n);
int ais_addindex(int fd, const void* descrizione);
long get_numrecords(int fd);
int GetRecSize(int fd);

// The record manager keeps the connection of a closed archive for the next open. Before the files
// of an archive are copied, renamed or deleted, this lets it go: its log is folded into the .dat
// file and the companion files of SQLite go. 0 done (also when nothing was kept), -1 with 142
// while a handle of this process has the archive open.
int rilasciaArchivio(const char* percorso);

}  // namespace kal::isam
