#include "platform/isam/blocco_file.hpp"

#include <fcntl.h>

#include <cerrno>

#include "platform/isam/guasti_prova.hpp"

namespace kal::isam {

namespace {

EsitoBlocco poni(int fd, short tipo, long long byte, long long quanti = 1) {
    struct flock fl {};
    fl.l_type = tipo;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(byte);
    fl.l_len = static_cast<off_t>(quanti);
    fl.l_pid = 0;  // required for open-file-description locks
    if (fcntl(fd, F_OFD_SETLK, &fl) == 0) return EsitoBlocco::Preso;
    if (errno == EAGAIN || errno == EACCES) return EsitoBlocco::Occupato;
    return EsitoBlocco::Errore;
}

// A lock taken: the disk may refuse it.
EsitoBlocco imposta(int fd, short tipo, long long byte, long long quanti = 1) {
    if (guastoProva(PuntoGuasto::Blocco) != 0) return EsitoBlocco::Errore;
    return poni(fd, tipo, byte, quanti);
}

}  // namespace

EsitoBlocco bloccaCondiviso(int fd, long long byte) {
    return imposta(fd, F_RDLCK, byte);
}
EsitoBlocco bloccaEsclusivo(int fd, long long byte) {
    return imposta(fd, F_WRLCK, byte);
}
EsitoBlocco bloccaEsclusiviContigui(int fd, long long primo, long long quanti) {
    return imposta(fd, F_WRLCK, primo, quanti);
}
bool cediEsclusivo(int fd, long long byte) {
    return poni(fd, F_RDLCK, byte) == EsitoBlocco::Preso;
}
void sblocca(int fd, long long byte) {
    poni(fd, F_UNLCK, byte);
}
void sbloccaContigui(int fd, long long primo, long long quanti) {
    poni(fd, F_UNLCK, primo, quanti);
}
void sbloccaTutto(int fd) {
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;  // to the end of the file, however far it grows
    fl.l_pid = 0;
    fcntl(fd, F_OFD_SETLK, &fl);
}
namespace {
EsitoBlocco provaSpan(int fd, long long primo, long long lunghezza) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(primo);
    fl.l_len = static_cast<off_t>(lunghezza);
    fl.l_pid = 0;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return EsitoBlocco::Errore;
    return fl.l_type == F_UNLCK ? EsitoBlocco::Preso : EsitoBlocco::Occupato;
}
}  // namespace

EsitoBlocco provaEsclusivo(int fd, long long byte) {
    return provaSpan(fd, byte, 1);
}
EsitoBlocco provaEsclusivoTutti(int fd, const long long* byte, size_t n) {
    if (n == 0) return EsitoBlocco::Preso;
    const EsitoBlocco tutti = provaSpan(fd, byte[0], byte[n - 1] - byte[0] + 1);
    if (tutti != EsitoBlocco::Occupato) return tutti;
    // Someone holds a byte of the span: it may lie between the bytes asked for.
    for (size_t i = 0; i < n; ++i)
        if (const EsitoBlocco e = provaSpan(fd, byte[i], 1); e != EsitoBlocco::Preso) return e;
    return EsitoBlocco::Preso;
}
bool occupatoDaAltri(int fd, long long byte) {
    return provaEsclusivo(fd, byte) == EsitoBlocco::Occupato;
}

}  // namespace kal::isam
