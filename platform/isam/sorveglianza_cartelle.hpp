#pragma once
// The folders of the archives a run keeps open between its look-ups, watched through the kernel:
// every archive's file (and diary of a set of archives, consegna_insieme.hpp) created, deleted or
// renamed in one of them, and every one of them moved or deleted, is reported, so that an archive
// reopened by the run needs no look-up of its path to know that its name still stands for the
// file it holds, nor of its folder's diary to know that none is there. Only folders on a local
// file system whose path has no symbolic link are watched (a change made by another machine on a
// network share is not reported); for the others the caller looks the path up every time.
//
// The kernel also signals the thread that watches (SIGURG, whose default is to be ignored) each
// time it queues a report, so that asking for the reports costs nothing while none came: the
// signal of a change made by this thread is taken on the way back from the call that made it,
// before the thread goes on; one made by another process or thread reaches the thread at once.
// Where the signal cannot be had (another handler owns it, the thread blocks it, or the question
// comes from another thread) the reports are read every time, as without it.

#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/env/percorso_in_testo.hpp"

namespace kal::isam {

// A file watched for the writes into it (see SorveglianzaCartelle::sorvegliaFile): its watch, the
// watching it belongs to, and the mark of the writes reported on it when it was taken.
struct OsservazioneFile {
    int wd = -1;
    uint64_t istanza = 0;
    uint64_t scritture = 0;
};

class SorveglianzaCartelle {
  public:
    SorveglianzaCartelle() = default;
    ~SorveglianzaCartelle();
    SorveglianzaCartelle(const SorveglianzaCartelle&) = delete;
    SorveglianzaCartelle& operator=(const SorveglianzaCartelle&) = delete;

    // Watches every folder of the path of the archive `base` ("/a/b/name": "/", "/a", "/a/b").
    // True when all of them are watched: a look-up of the path made after this call stays true
    // until `eventi` reports a change that touches it. A folder deleted or replaced since its
    // watch began is still taken for watched until its report is read, and the report then
    // names the folder that was there: a look-up made under this answer is to be trusted only
    // while no watch was let go before it was recorded (see `VegliaPercorso`). The archive's own
    // folder is looked up again once per run (see `conferma`).
    bool sorveglia(const std::string& base);
    // Before a look-up of the archive `base` made earlier is trusted: its folder, watched, is
    // looked up again once per run, and every time out of one. The kernel reports a folder
    // deleted only once nothing holds it open any more (a process's current folder, an open
    // descriptor): a folder that the path no longer names, or names another one made since, is
    // let go and reported by the next `eventi` as if it had moved.
    void conferma(const std::string& base);
    // The mark of the confirmations of this run: while it stands (same run, no watched folder let
    // go, the watch still on), an archive whose `conferma` was asked under it needs none again,
    // its folder being confirmed for the run. 0 out of a run or with nothing watched: every
    // `conferma` is asked.
    uint64_t segnoConferme() const { return inGiro_ && fd_ >= 0 ? segno_ : 0; }
    // Whether the folder is watched as an archive's folder, with every folder on its path.
    bool cartellaSorvegliata(const std::string& cartella) const {
        return complete_.count(cartella) != 0;
    }
    // How many times watched folders were let go (moved, deleted, or the watch stopped).
    uint64_t cartelleLasciate() const { return lasciate_; }

    // Hands each change reported since the last call to `cambiato`: the path of a name created,
    // deleted or renamed in a watched folder, or of a watched folder moved or deleted. False when
    // the kernel lost events: nothing is watched any more and every path must be looked up.
    bool eventi(const std::function<void(std::string_view)>& cambiato);
    // Whether `eventi` has nothing to hand over now (nothing watched, or no report can have come
    // since the last read): the caller then need not ask.
    bool senzaNovita() const { return fd_ < 0 || nessunArrivo(); }

    // Watches the file open on `fd` (the very file, whatever name it has now) for writes into it:
    // a write, a truncation or a growth made through the kernel after this call is reported, and
    // its report read by `eventi` makes `fileInvariato` false. A store into a shared mapping of
    // the file is not reported. The observation has wd -1 when the file cannot be watched
    // (nothing is watched yet, or the kernel refuses). The watch lasts until `sfoltisciFile` lets
    // it go or the watching stops; one file open several times has one watch.
    OsservazioneFile sorvegliaFile(int fd);
    // Whether no write into the observed file was reported since the observation was taken, the
    // watch still on. The reports must have been read first.
    bool fileInvariato(const OsservazioneFile& o) const;
    // The files watched now.
    size_t fileSorvegliati() const { return perFile_.size(); }
    // Lets go of the watches of files that no observation in `tenute` (ascending, with repeats)
    // names.
    void sfoltisciFile(const std::vector<int>& tenute);

    // At the start of a run: whether the signal still comes to this thread is checked again
    // (another handler may have taken it, or the run is on another thread), and the reports are
    // read at the next question whatever the answer.
    void riverifica();
    // At the end of a run: until the next one, every `conferma` looks the folder up.
    void fineGiro() {
        ++giro_;
        ++segno_;
        inGiro_ = false;
    }

    // Stops watching.
    void chiudi();
    // Stops watching when more than `massimo` folders are watched: true when it stopped.
    bool limita(size_t massimo) {
        if (perCartella_.size() <= massimo) return false;
        chiudi();
        return true;
    }
    // In a child process after fork: the descriptor is let go; the parent keeps its own.
    void abbandona();

  private:
    // Stops watching `cartella` and every folder below it.
    void dimentica(const std::string& cartella);
    bool sorvegliaCartella(const std::string& cartella, bool foglia);
    // Whether the archive folder `cartella`, watched, is still the folder under its path (see
    // `conferma`); when it is not, it is let go and its change is kept for `eventi`.
    bool confermata(const std::string& cartella);
    // Whether the archive folder was confirmed under the mark standing now (see `conferma`): it
    // is then watched with its whole path and confirmed for the run, none let go since.
    bool confermataNelGiro(std::string_view cartella) const;
    // Records the archive folder just confirmed, while the mark `segno` read before the
    // confirmation still stands.
    void ricordaConfermata(const std::string& cartella, uint64_t segno);
    // Has the kernel signal this thread at each report: false when it cannot be had.
    bool attivaSegnale();
    // Whether no report can have come since the last read (the signal is on, asked from the
    // thread it goes to, and none arrived since).
    bool nessunArrivo() const;

    int fd_ = -1;
    bool segnalato_ = false;  // the kernel signals `proprietario_` at each report
    pthread_t proprietario_{};
    uint64_t arriviLetti_ = 0;  // the count of signals when the reports were last read
    uint64_t lasciate_ = 0;
    // The runs, and whether one is going on: each watched archive folder is looked up again
    // once per run.
    uint64_t giro_ = 1;
    bool inGiro_ = false;
    // Changed with every run and every folder let go (see `segnoConferme`).
    uint64_t segno_ = 1;
    // The folders found replaced by `confermata`, to be handed over by the next `eventi`.
    std::vector<std::string> sostituite_;
    std::string cartellaConferma_;  // keeps its room between the look-ups
    // The archive folders confirmed under the mark `segnoConfermate_`, the first few: a reopen in
    // one of them needs no look-up in the tables below while the mark stands.
    static constexpr size_t MASSIMO_CONFERMATE = 8;
    std::vector<std::string> confermate_;
    size_t quanteConfermate_ = 0;
    uint64_t segnoConfermate_ = 0;
    std::unordered_map<int, std::string> perDescrittore_;
    // The files watched for writes, by their watch: the mark of the last write reported (or of the
    // start of the watch). Marks come from one count that only grows, so that a watch made again
    // under an old descriptor never looks like the one that was there.
    std::unordered_map<int, uint64_t> perFile_;
    uint64_t segniFile_ = 0;
    // Changed each time the watching stops: every observation taken before is void.
    uint64_t istanza_ = 1;
    struct Sorvegliata {
        int wd = -1;
        bool foglia = false;  // an archive's own folder: its names are reported too
        uint64_t giro = 0;    // the run in which the path was last found to name it
    };
    std::unordered_map<std::string, Sorvegliata, env::HashPercorso> perCartella_;
    // The archive folders whose whole path is watched, and those that cannot be.
    std::unordered_set<std::string, env::HashPercorso> complete_;
    std::unordered_set<std::string, env::HashPercorso> escluse_;
};

// The watch of an archive's folders, asked for before its names are looked up: the look-up may be
// trusted as long as the watch lasts only when no watched folder was let go between the two. A
// folder deleted or moved (and perhaps made again under its name) kept its place among the
// watched ones until its report was read: when that report is read before the look-up is
// recorded, the archives it touches are not known yet, and the folder that the path names now,
// the one looked up, is watched by nobody.
class VegliaPercorso {
  public:
    // `chiesta`: whether the caller wants the path watched at all.
    VegliaPercorso(SorveglianzaCartelle& s, const std::string& base, bool chiesta)
        : s_(s), sorvegliato_(chiesta && s.sorveglia(base)), lasciate_(s.cartelleLasciate()) {}
    // Whether a look-up of the path made since the watch was asked for stays true until a change
    // of it is reported.
    bool regge() const { return sorvegliato_ && s_.cartelleLasciate() == lasciate_; }

  private:
    const SorveglianzaCartelle& s_;
    bool sorvegliato_;
    uint64_t lasciate_;  // read after the watch was asked for, which may let go of a folder
};

}  // namespace kal::isam
