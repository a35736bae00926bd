#pragma once
// The record manager: indexed archives of fixed-length records, as the routines of the suite call
// it. An archive is the file pair "<name>.dat" (an SQLite database holding the records and their
// keys) and "<name>.idx" (format stamp, record length and key descriptions; also the lock file).
// Handles are small integers; record images are byte buffers of the archive's record length.

#include <cstdint>

namespace kal::isam {

// Error numbers the callers compare; every other failure has its own number (see errori.hpp).
enum : int {
    ENOENT_ARCHIVIO = 2,      // no such archive
    ENOREC = 130,             // no such record
    ENOCURR = 131,            // no current record (end or start of the archive)
    EDUPL = 140,              // duplicate key
    ELOCKED = 141,            // record held by another handle
    EFLOCKED = 142,           // archive held exclusively by another handle
};

// Key description: 68 bytes. int16 flags (0 unique, 1 duplicates), int16 number of parts, 4 bytes
// reserved, then 10 parts of three int16: kind (0 characters, 1 2-byte integer, 2 4-byte integer
// or date), start, length. Integers in the description are in the machine's own order.
constexpr int LUNGHEZZA_DESCRIZIONE_CHIAVE = 68;
constexpr int MAX_PARTI_CHIAVE = 10;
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

// Working decimal of the decimal codecs.
struct dec_t {
    __int128 valore;  // value x 100000
};

// Access 'r' read or 'u' update; lock 'm' (manual), 'a' (automatic) or 'x' (exclusive).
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
int get_iserrno();

int ais_build(const char* percorso, int lunghezzaRecord, int riservato, const void* chiavi,
              int numeroChiavi, int modo);
int ais_open(const char* percorso, int modo);
int ais_close(int fd);
int ais_indexinfo(int fd, void* out, int n);
int ais_addindex(int fd, const void* descrizione);
long get_numrecords(int fd);
int GetRecSize(int fd);

// Field codecs on record images.
int ldint(const char* campo);
void stint(int valore, char* campo);
long ldlong(const char* campo);
void stlong(long valore, char* campo);
// Date field <-> "YYYYMMDD"; lddata writes `lunghezza` (8) characters, no terminator.
int lddata(const char* campo, char* testo, int lunghezza);
int stdata(const char* testo, char* campo, int lunghezza);
int lddecimal(const char* campo, int lunghezza, dec_t* valore);
int stdecimal(const dec_t* valore, char* campo, int lunghezza);
int deccvasc(const char* testo, int lunghezza, dec_t* valore);
int dectoasc(const dec_t* valore, char* testo, int lunghezza, int decimali);
int deccvint(int intero, dec_t* valore);
int dectoint(const dec_t* valore, int* intero);
int decmul(const dec_t* a, const dec_t* b, dec_t* risultato);
int decdiv(const dec_t* a, const dec_t* b, dec_t* risultato);

}  // namespace kal::isam
