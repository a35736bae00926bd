#pragma once
// The engines' face of the record manager: an archive open for the life of a guard, with record
// operations on spans that refuse a record of the wrong length.

#include <span>
#include <string>

#include "platform/isam/isam.hpp"

namespace kal::isam {

class ArchivioAperto {
  public:
    ArchivioAperto(const std::string& percorso, int accesso, int blocco);
    ~ArchivioAperto();
    ArchivioAperto(const ArchivioAperto&) = delete;
    ArchivioAperto& operator=(const ArchivioAperto&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    int handle() const { return fd_; }
    // The error of the open, or of the last operation that failed.
    int errore() const { return errore_; }
    int lunghezzaRecord() const { return lunghezza_; }

    // Each answers 0 when done, or the error number (ELUNGHEZZA for a span of the wrong length).
    int selezionaChiave(int n);
    int leggiEsatto(std::span<char> record) { return leggi(isamrk, record); }
    int leggiDaChiave(std::span<char> record) { return leggi(isamrg, record); }
    int leggiSuccessivo(std::span<char> record) { return leggi(isamrn, record); }
    int leggiPrecedente(std::span<char> record) { return leggi(isamrp, record); }
    int leggiPrimo(std::span<char> record) { return leggi(isamrf, record); }
    int leggiUltimo(std::span<char> record) { return leggi(isamrl, record); }
    int aggiungi(std::span<const char> record) { return scrivi(isamwa, record); }
    int riscrivi(std::span<const char> record) { return scrivi(isamrw, record); }
    int cancella(std::span<const char> record) { return scrivi(isamdr, record); }
    // See riscriviSeRegistrato: 0 rewritten, 1 not known to be there (nothing done), else the
    // error of the rewrite.
    int riscriviSeRegistrato(std::span<const char> record, bool cercaChiave);

  private:
    int leggi(int (*lettura)(int, char*, int), std::span<char> record);
    int scrivi(int (*scrittura)(int, const char*), std::span<const char> record);
    int esito(int rc);

    int fd_ = -1;
    int errore_ = 0;
    int lunghezza_ = 0;
};

}  // namespace kal::isam
