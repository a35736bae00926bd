/*
 * Replaces a stored payslip in two steps: a read by key that finds the record, then a rewrite with
 * the caller's bytes. The read stops the operation when the record is missing or locked.
 */
#include "payslip_engine/assegni/riscrivi_busta.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

constexpr const char* ARCHIVIO_BUSTE = "buste";
// The record manager's "record locked by another user": the payslip is then left as it is
// without a message, the next calculation completes it.
constexpr int ERRORE_RECORD_BLOCCATO = 141;

// Closes the archive on every way out of the function. Copying is barred because two owners would
// close the same descriptor twice.
class ArchivioBuste {
  public:
    ArchivioBuste() : fd_(isam::isamoo(ARCHIVIO_BUSTE, 'u', 'm')) {}
    ~ArchivioBuste() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    ArchivioBuste(const ArchivioBuste&) = delete;
    ArchivioBuste& operator=(const ArchivioBuste&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

int sbRiscriviBustaPaga(const char* busta, int segnalaErrori) {
    if (busta == nullptr) return 1;
    ArchivioBuste archivio;
    if (archivio.fd() < 0) {
        sbErroreBusta(3, " in archivio: buste.");
        return 1;
    }
    const int lunghezza = pds::buste::tracciato.lunghezza;
    // The read overwrites its buffer, so it gets a copy that carries the key; the caller's record
    // keeps the new values for the rewrite.
    std::vector<char> letto(busta, busta + lunghezza);
    if (isam::isamrk(archivio.fd(), letto.data(), 0) != 0) {
        const int errore = isam::get_iserrno();
        if (segnalaErrori != 0 && errore != ERRORE_RECORD_BLOCCATO)
            sbErroreBusta(99,
                          testoConNumero("Errore %d in lettura archivio: buste", errore).c_str());
        return 1;
    }
    // The whole record is replaced without merging what was just read, so the caller must pass a
    // complete payslip and not only the changed field.
    if (isam::isamrw(archivio.fd(), busta) != 0) {
        if (segnalaErrori != 0)
            sbErroreBusta(99, testoConNumero("Errore %d in aggiornamento archivio: buste",
                                             isam::get_iserrno())
                                  .c_str());
        return 1;
    }
    return 0;
}

}  // namespace kal::payslip
