/*
 * Opens, closes and builds record manager archives on behalf of one object, which owns at most one
 * open handle. Calls report failure by returning false and leave the error code in erroreIsam_.
 * Key definitions gather in chiavi_ before Costruisci, which works on a path of its own and leaves
 * the object's open archive alone.
 */
#include "platform/toolbox/ais_archivio.hpp"

#include <cstring>
#include <string>

#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"

namespace kal::toolbox {

namespace {

// The record manager's access and lock letters for an open mode and a lock kind; false for a
// pair the archive objects do not know.
bool lettere(int modoApertura, int tipoBlocco, int& accesso, int& blocco) {
    switch (modoApertura) {
        case 1:
            accesso = 'r';
            break;
        case 3:
            accesso = 'u';
            break;
        default:
            return false;
    }
    // On an unknown lock kind accesso has already been written, so the letters count only when the
    // result is true.
    switch (tipoBlocco) {
        case 1:
            blocco = 'm';
            break;
        case 2:
            blocco = 'a';
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace

AISArchivio::~AISArchivio() {
    Chiudi();
}

bool AISArchivio::OpenTable(std::string_view percorso, int modoApertura, int tipoBlocco,
                            int chiave) {
    // Closing comes first because it clears fallitaSenzaChiusura_; the flags set next assume
    // failure, and each early return leaves them so.
    Chiudi();
    aperturaFallita_ = true;
    fallitaSenzaChiusura_ = true;
    int accesso = 0, blocco = 0;
    if (!lettere(modoApertura, tipoBlocco, accesso, blocco)) {
        erroreIsam_ = isam::EARGOMENTO;
        return false;
    }
    const std::string p(percorso);
    const int fd = isam::isamoo(p.c_str(), accesso, blocco);
    if (fd < 0) {
        erroreIsam_ = isam::get_iserrno();
        return false;
    }
    if (chiave >= 0 && isam::isamkey(fd, chiave) < 0) {
        // Read before isamcl, so that the close cannot replace the code that explains the failure.
        erroreIsam_ = isam::get_iserrno();
        isam::isamcl(fd);
        return false;
    }
    fd_ = fd;
    // Without a requested key (-1) the object records key 0, whatever key it held before.
    chiave_ = chiave >= 0 ? chiave : 0;
    aperturaFallita_ = false;
    fallitaSenzaChiusura_ = false;
    erroreIsam_ = 0;
    return true;
}

bool AISArchivio::ImpostaIndexKey(int chiave) {
    // With no archive open the number is just stored; a later OpenTable sets it again from its own
    // argument.
    if (fd_ >= 0 && isam::isamkey(fd_, chiave) < 0) {
        erroreIsam_ = isam::get_iserrno();
        return false;
    }
    chiave_ = chiave;
    return true;
}

void AISArchivio::Chiudi() {
    if (fd_ >= 0) isam::isamcl(fd_);
    fd_ = -1;
    // Handle() goes from -2 back to -1 here, while aperturaFallita_ and the error code keep
    // telling of the last open.
    fallitaSenzaChiusura_ = false;
}

void AISArchivio::DefinisciChiave(bool duplicati, std::vector<ParteChiaveArchivio> parti) {
    isam::DescrizioneChiave d{};
    d.flag = duplicati ? isam::CHIAVE_DUPLICATI : 0;
    // A key of no part or of too many parts is kept as such: Costruisci refuses it.
    d.numeroParti = static_cast<int16_t>(parti.size());
    // Copying stops at the capacity of d.parti, while numeroParti keeps the larger count: with
    // eleven parts ten are copied, and the count of 11 gets the key refused.
    for (std::size_t i = 0; i < parti.size() && i < isam::MAX_PARTI_CHIAVE; ++i)
        d.parti[i] = {static_cast<int16_t>(parti[i].tipo), static_cast<int16_t>(parti[i].inizio),
                      static_cast<int16_t>(parti[i].lunghezza)};
    chiavi_.push_back(d);
}

bool AISArchivio::Costruisci(std::string_view percorso, int lunghezzaRecord, bool sostituisci) {
    const std::string p(percorso);
    if (!sostituisci) {
        // A trial open for reading shows whether an archive is already there; its handle is closed
        // at once.
        const int fd = isam::isamoo(p.c_str(), 'r', 'm');
        if (fd >= 0) {
            isam::isamcl(fd);
            erroreIsam_ = isam::EDUPL;
            return false;
        }
    }
    // Definitions are checked before ais_build is called, so a bad key creates or replaces
    // nothing.
    for (const auto& c : chiavi_) {
        if (c.numeroParti < 1 || c.numeroParti > isam::MAX_PARTI_CHIAVE) {
            erroreIsam_ = isam::EARGOMENTO;
            return false;
        }
    }
    if (chiavi_.empty()) {
        erroreIsam_ = isam::EARGOMENTO;
        return false;
    }
    if (isam::ais_build(p.c_str(), lunghezzaRecord, 0, chiavi_.data(),
                        static_cast<int>(chiavi_.size()), 0) < 0) {
        erroreIsam_ = isam::get_iserrno();
        return false;
    }
    // The definitions stay in chiavi_, so another Costruisci builds with the same keys, plus those
    // added since.
    erroreIsam_ = 0;
    return true;
}

}  // namespace kal::toolbox
