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

namespace kal::isam {

class SorveglianzaCartelle {
  public:
    SorveglianzaCartelle() = default;
    ~SorveglianzaCartelle();
    SorveglianzaCartelle(const SorveglianzaCartelle&) = delete;
    SorveglianzaCartelle& operator=(const SorveglianzaCartelle&) = delete;

    // Watches every folder of the path of the archive `base` ("/a/b/name": "/", "/a", "/a/b").
    // True when all of them are watched: a look-up of the path made after this call stays true
    // until `eventi` reports a change that touches it.
    bool sorveglia(const std::string& base);

    // Hands each change reported since the last call to `cambiato`: the path of a name created,
    // deleted or renamed in a watched folder, or of a watched folder moved or deleted. False when
    // the kernel lost events: nothing is watched any more and every path must be looked up.
    bool eventi(const std::function<void(std::string_view)>& cambiato);
    // Whether `eventi` has nothing to hand over now (nothing watched, or no report can have come
    // since the last read): the caller then need not ask.
    bool senzaNovita() const { return fd_ < 0 || nessunArrivo(); }

    // At the start of a run: whether the signal still comes to this thread is checked again
    // (another handler may have taken it, or the run is on another thread), and the reports are
    // read at the next question whatever the answer.
    void riverifica();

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
    // Has the kernel signal this thread at each report: false when it cannot be had.
    bool attivaSegnale();
    // Whether no report can have come since the last read (the signal is on, asked from the
    // thread it goes to, and none arrived since).
    bool nessunArrivo() const;

    int fd_ = -1;
    bool segnalato_ = false;  // the kernel signals `proprietario_` at each report
    pthread_t proprietario_{};
    uint64_t arriviLetti_ = 0;  // the count of signals when the reports were last read
    std::unordered_map<int, std::string> perDescrittore_;
    struct Sorvegliata {
        int wd = -1;
        bool foglia = false;  // an archive's own folder: its names are reported too
    };
    std::unordered_map<std::string, Sorvegliata> perCartella_;
    // The archive folders whose whole path is watched, and those that cannot be.
    std::unordered_set<std::string> complete_;
    std::unordered_set<std::string> escluse_;
};

}  // namespace kal::isam
