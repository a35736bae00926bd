/*
 * Brings an archive to the definition of its template. KalCheck reads both definitions, stops if
 * they agree, and otherwise builds a second archive, copies the records into it and swaps the
 * files by renaming. The order carries the guarantee: handles are closed and the record manager
 * lets go of the files before any rename, and the old pair is deleted last. Apart from null
 * arguments, failures go through fallimento, which reports the reason and gives the -1 to return.
 */
#include "platform/base/verifica_archivio.hpp"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/messaggi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"

namespace kal::base {

namespace {

namespace fs = std::filesystem;

constexpr int MODO_ARCHIVIO = 67;
// An archive is this pair of files, renamed in this order.
const char* const ESTENSIONI[] = {".dat", ".idx"};

// Closes the archive on every path.
class ArchivioAperto {
  public:
    ArchivioAperto(const std::string& percorso, int accesso, int blocco)
        : fd_(isam::isamoo(percorso.c_str(), accesso, blocco)) {}
    ~ArchivioAperto() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    ArchivioAperto(const ArchivioAperto&) = delete;
    ArchivioAperto& operator=(const ArchivioAperto&) = delete;
    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Allows closing before the end of the scope; setting fd_ to -1 keeps the destructor from
    // closing the same descriptor again.
    void chiudi() {
        if (fd_ >= 0) isam::isamcl(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// The part of an archive that KalCheck compares, with the primary key at index 0.
struct Definizione {
    int lunghezzaRecord = 0;
    std::vector<isam::DescrizioneChiave> chiavi;
};

bool leggiDefinizione(int fd, Definizione& d) {
    d.lunghezzaRecord = isam::GetRecSize(fd);
    // The buffer has the size of a whole key description, although the key count in its first
    // element is all that is used.
    int16_t numero[isam::LUNGHEZZA_DESCRIZIONE_CHIAVE / 2] = {};
    if (d.lunghezzaRecord <= 0 || isam::ais_indexinfo(fd, numero, -1) < 0 || numero[0] < 0) {
        return false;
    }
    d.chiavi.resize(static_cast<size_t>(numero[0]));
    // Key descriptions are numbered from 1, the primary key first.
    for (int k = 0; k < numero[0]; ++k) {
        if (isam::ais_indexinfo(fd, &d.chiavi[static_cast<size_t>(k)], k + 1) < 0) return false;
    }
    return true;
}

// Two keys are the same when they allow the same duplicates and have the same parts; the bytes
// left to the record manager do not count.
bool stessaChiave(const isam::DescrizioneChiave& a, const isam::DescrizioneChiave& b) {
    if (a.flag != b.flag || a.numeroParti != b.numeroParti) return false;
    // The second bound keeps a part count larger than the array from reading past it.
    for (int i = 0; i < a.numeroParti && i < isam::MAX_PARTI_CHIAVE; ++i) {
        const isam::ParteChiave &x = a.parti[i], &y = b.parti[i];
        if (x.tipo != y.tipo || x.inizio != y.inizio || x.lunghezza != y.lunghezza) return false;
    }
    return true;
}

// Keys are compared by position, so the same keys in another order count as a difference and lead
// to a rebuild.
bool stessaDefinizione(const Definizione& a, const Definizione& b) {
    if (a.lunghezzaRecord != b.lunghezzaRecord || a.chiavi.size() != b.chiavi.size()) return false;
    for (size_t i = 0; i < a.chiavi.size(); ++i) {
        if (!stessaChiave(a.chiavi[i], b.chiavi[i])) return false;
    }
    return true;
}

// Removes the side files too, so that none is left for a later archive of the same name. Errors
// are ignored because some of these files are normally absent.
void cancellaCoppia(const std::string& base) {
    std::error_code e;
    for (const char* est : {".dat", ".idx", ".dat-wal", ".dat-shm", ".dat-journal"}) {
        fs::remove(base + est, e);
    }
}

// Stops at the first refusal, which can leave the .dat renamed and the .idx not; the caller has to
// undo that.
bool rinominaCoppia(const std::string& da, const std::string& a) {
    std::error_code e;
    for (const char* est : ESTENSIONI) {
        fs::rename(da + est, a + est, e);
        if (e) return false;
    }
    return true;
}

int fallimento(const std::string& archivio, const std::string& motivo) {
    segnalaDiagnostica("KalCheck: archivio " + archivio + " non adeguato: " + motivo);
    return -1;
}

// Copies every record of the old archive into the new one, cut or padded with zero bytes.
bool copiaRecord(int vecchio, int lunghezzaVecchia, int nuovo, int lunghezzaNuova,
                 std::string& motivo) {
    // One buffer serves both sides, so it takes the longer length: reads fill the old length and
    // writes take the new one.
    std::vector<char> record(static_cast<size_t>(std::max(lunghezzaVecchia, lunghezzaNuova)) + 1);
    if (isam::isamkey(vecchio, 0) < 0) {
        motivo = "chiave primaria non disponibile";
        return false;
    }
    for (int esito = isam::isamrf(vecchio, record.data(), 0); esito == 0;
         esito = isam::isamrn(vecchio, record.data(), 0)) {
        // Going from 20 to 30 bytes, a read supplies bytes 0 to 19 and bytes 20 to 29 are zeroed
        // here. A shorter record needs no step, since the write stops at the new length.
        if (lunghezzaNuova > lunghezzaVecchia) {
            std::memset(record.data() + lunghezzaVecchia, 0,
                        static_cast<size_t>(lunghezzaNuova - lunghezzaVecchia));
        }
        if (isam::isamwa(nuovo, record.data()) != 0) {
            motivo = "errore " + std::to_string(isam::get_iserrno()) + " in scrittura";
            return false;
        }
    }
    // The loop ends on any nonzero code. Just these two mean that the records are finished;
    // accepting another would let a partial copy replace the archive.
    int errore = isam::get_iserrno();
    if (errore != isam::ENOCURR && errore != isam::ENOREC) {
        motivo = "errore " + std::to_string(errore) + " in lettura";
        return false;
    }
    return true;
}

}  // namespace

int KalCheck(const char* archivio, const char* modello, int, int, int, int, int) {
    if (archivio == nullptr || modello == nullptr) return -1;
    std::string nome(archivio);
    Definizione attesa, attuale;
    {
        // The inner scope closes the template before the archive is opened.
        ArchivioAperto m(modello, 'r', 'm');
        if (!m || !leggiDefinizione(m.fd(), attesa)) {
            return fallimento(nome, std::string("modello ") + modello + " non leggibile");
        }
    }
    ArchivioAperto vecchio(nome, 'r', 'm');
    if (!vecchio || !leggiDefinizione(vecchio.fd(), attuale)) {
        return fallimento(nome, "apertura non riuscita");
    }
    if (stessaDefinizione(attesa, attuale)) return 0;

    // The file operations below need the real path. The working names share its folder, so the
    // renames stay within one file system.
    std::string reale = env::percorsoReale(nome);
    std::string nuovo = reale + "_kalcheck_nuovo";
    std::string salvato = reale + "_kalcheck_vecchio";
    // Clears what an interrupted run may have left. This comes after the archive itself has been
    // opened and its definition read, so the saved pair is not the sole copy.
    cancellaCoppia(nuovo);
    cancellaCoppia(salvato);
    int costruito = isam::ais_build(nuovo.c_str(), attesa.lunghezzaRecord, 0, attesa.chiavi.data(),
                                    static_cast<int>(attesa.chiavi.size()), MODO_ARCHIVIO);
    if (costruito < 0)
        return fallimento(nome, "errore " + std::to_string(isam::get_iserrno()) +
                                    " nella creazione del nuovo archivio");
    std::string motivo;
    bool copiato;
    {
        // The scope closes the new archive before its files are released and renamed.
        ArchivioAperto destinazione(nuovo, 'u', 'x');
        copiato = destinazione && copiaRecord(vecchio.fd(), attuale.lunghezzaRecord,
                                              destinazione.fd(), attesa.lunghezzaRecord, motivo);
        if (!destinazione) motivo = "apertura del nuovo archivio non riuscita";
    }
    vecchio.chiudi();
    // The record manager keeps closed archives at hand: both must let their files go before the
    // files change names.
    if (copiato && (isam::rilasciaArchivio(reale.c_str()) != 0 ||
                    isam::rilasciaArchivio(nuovo.c_str()) != 0)) {
        copiato = false;
        motivo = "archivio ancora in uso (errore " + std::to_string(isam::get_iserrno()) + ")";
    }
    if (!copiato) {
        // The archive's own files still have their names at this point, so dropping the new pair
        // is enough.
        isam::rilasciaArchivio(nuovo.c_str());
        cancellaCoppia(nuovo);
        return fallimento(nome, motivo);
    }
    // The old pair steps aside before the new one takes its name; on failure it comes back.
    if (!rinominaCoppia(reale, salvato)) {
        // If the .dat had moved and the .idx was refused, this moves the .dat back and then stops
        // at the .idx, which is still in place.
        rinominaCoppia(salvato, reale);
        cancellaCoppia(nuovo);
        return fallimento(nome, "l'archivio non puo' essere sostituito");
    }
    if (!rinominaCoppia(nuovo, reale)) {
        // The new .dat may already bear the real name, so it is removed before the saved pair
        // returns.
        cancellaCoppia(reale);
        rinominaCoppia(salvato, reale);
        cancellaCoppia(nuovo);
        return fallimento(nome, "il nuovo archivio non puo' prendere il posto del vecchio");
    }
    // Until this line the old records still exist under the saved name.
    cancellaCoppia(salvato);
    return 0;
}

}  // namespace kal::base
