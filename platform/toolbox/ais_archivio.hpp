#pragma once
// An archive object (`AISArchivio`): one archive of the record manager opened for the life of the
// object (or until Chiudi), or built with the keys defined on it.
//
// Paths: a logical path beginning "/usr/" as it is, or a real path (the data root of the
// application context followed by a folder path); both resolve as the record manager resolves
// them. Open modes: 1 read, 3 read and write; locks: 1 records locked only when a read asks for
// it, 2 every read of a write open locks its record. The pairs in use are (1, 1) to read, (3, 2)
// to read and write, (3, 1) to update rows in place.

#include <string>
#include <string_view>
#include <vector>

#include "platform/isam/isam.hpp"

namespace kal::toolbox {

// One part of a key definition: start offset, kind (0 text, 1 two-byte integer, 2 four-byte
// integer or day number, 3 decimal) and length.
struct ParteChiaveArchivio {
    int inizio;
    int tipo;
    int lunghezza;
};

class AISArchivio {
  public:
    AISArchivio() = default;
    ~AISArchivio();
    AISArchivio(const AISArchivio&) = delete;
    AISArchivio& operator=(const AISArchivio&) = delete;

    // Opens the archive (closing one held before), then selects key `chiave` when it is 0 or
    // more. True when open; otherwise AperturaFallita() and ErroreIsam() tell why.
    bool OpenTable(std::string_view percorso, int modoApertura, int tipoBlocco, int chiave = -1);
    // Closes the archive; nothing happens when none is open (also after a failed open).
    void Chiudi();

    bool AperturaFallita() const { return aperturaFallita_; }
    int ErroreIsam() const { return erroreIsam_; }
    // The record manager's handle; negative when not open.
    int NumeroArchivio() const { return fd_; }
    // The handle as the archive classes read it: the record manager's handle while open, -1 on
    // a fresh object and after Chiudi, -2 after a failed open that no Chiudi followed.
    int Handle() const { return fd_ >= 0 ? fd_ : (fallitaSenzaChiusura_ ? -2 : -1); }
    // The key that positioned reads follow; setting it on an open archive selects that key
    // (false, and the key unchanged, when the archive has no such key).
    int IndexKey() const { return chiave_; }
    bool ImpostaIndexKey(int chiave);

    // Key definitions for Costruisci, in key order (the first is the primary key).
    void DefinisciChiave(bool duplicati, std::vector<ParteChiaveArchivio> parti);
    // Creates `percorso`.dat and `percorso`.idx with the keys defined before; `sostituisci` True
    // replaces an archive already there. True when built; ErroreIsam() otherwise (also for no key,
    // or a key of no part or more than ten parts).
    bool Costruisci(std::string_view percorso, int lunghezzaRecord, bool sostituisci);

  private:
    int fd_ = -1;
    int chiave_ = 0;
    bool aperturaFallita_ = false;
    bool fallitaSenzaChiusura_ = false;
    int erroreIsam_ = 0;
    std::vector<isam::DescrizioneChiave> chiavi_;
};

}  // namespace kal::toolbox
