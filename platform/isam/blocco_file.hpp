#pragma once
// Byte-range locks on the archive's .idx file, held by one open file description: two handles
// conflict even inside one process, a lock ends when its handle closes or its process ends, and
// a request never waits.

#include <cstddef>

namespace kal::isam {

// Byte 0 is the archive: every handle holds it shared, the exclusive open holds it alone. Each
// record has a byte of its own after it.
constexpr long long BYTE_ARCHIVIO = 0;
inline long long byteRecord(long long id) {
    return 1 + id;
}
// Far past every record's byte: held alone by the process whose run keeps a transaction open on
// the archive, so that a writer of another process learns at once that it must not wait.
constexpr long long BYTE_CORSA = 1LL << 62;
// Held with it by a short run (the change of a set of archives, a payslip saved): a writer of
// another process waits for its end as for SQLite's own short locks.
constexpr long long BYTE_CORSA_BREVE = BYTE_CORSA + 1;

enum class EsitoBlocco { Preso, Occupato, Errore };

EsitoBlocco bloccaCondiviso(int fd, long long byte);
EsitoBlocco bloccaEsclusivo(int fd, long long byte);
void sblocca(int fd, long long byte);
// The `quanti` bytes from `primo` on taken alone, or let go, in one request: either every one of
// them is taken, or none (Occupato when another holds any of them).
EsitoBlocco bloccaEsclusiviContigui(int fd, long long primo, long long quanti);
void sbloccaContigui(int fd, long long primo, long long quanti);
// Lets go of every lock the open file description holds, the archive's byte and every record's.
void sbloccaTutto(int fd);
// Turns the exclusive lock of the byte into a shared one; false when the kernel refuses, and the
// caller then lets the lock go by closing the file (nothing is lost but the file kept open).
bool cediEsclusivo(int fd, long long byte);
// Whether another open file description holds the byte (shared or alone).
bool occupatoDaAltri(int fd, long long byte);
// Whether the byte could be taken alone now, without taking it: Preso when no other open file
// description holds it, Occupato when one does, Errore when the kernel cannot say.
EsitoBlocco provaEsclusivo(int fd, long long byte);
// The same for every byte of `byte` (in ascending order, `n` of them): one question to the kernel
// for the span they cover, one per byte only when another holds a byte of the span.
EsitoBlocco provaEsclusivoTutti(int fd, const long long* byte, size_t n);

}  // namespace kal::isam
