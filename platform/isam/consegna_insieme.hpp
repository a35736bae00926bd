#pragma once
// The commit of a set of archives as one: a payslip saved writes the payslip, its companions, its
// calculation log, the ledger movements, the month's commit record and the numeric data, each an
// archive of its own, and a process killed while it commits them must leave every one of them as
// it was before the save or every one as the save wrote it.
//
// SQLite makes the commit of each archive atomic, not the commit of several. Before the first
// archive is committed, the record that undoes each transaction (the rows it changed, as they
// were, and the rows it added, to be taken away) is written into a diary, "consegna.diario", in
// the folder of each archive of the set, every copy naming all the archives and all the copies.
// The archives are then committed one by one and the diaries emptied. The process holds each
// diary locked while it commits: a diary with content found unlocked belongs to a process that
// died committing, and the next open of an archive of its folder (or the next run scope over it)
// undoes the commits that reached their archives, so that the set is as it was before, whole. A
// diary cut short (the process died while writing it) undoes nothing: no archive had been
// committed yet, and neither does an empty one. The process keeps its emptied diaries, unlocked,
// for its next commits in the same folders, and removes them at its end; an empty diary left by
// a process that ended otherwise goes at the next open of its folder. A set where at most one
// archive changed its records needs no diary: that archive's own commit is whole.
//
// The diary reaches the disk as the archives' commits do (see impostaConnessione): a process
// killed at any moment loses nothing of it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kal::isam {

class Connessione;

// The name of the diary in a folder.
constexpr const char* NOME_DIARIO = "consegna.diario";

// Commits the run transactions of the connections (each a transaction of a set, with writes) as
// one: 0, or the error; after an error every archive of the set is as it was before (the commits
// that were made are undone), or, when that cannot be done, the diary stays for the next open.
int consegnaInsieme(const std::vector<Connessione*>& scritte);

// A diary left by a process that died committing its set, taken (locked) to be undone.
class DiarioInterrotto {
  public:
    struct Voce {
        std::string base;     // the archive's path without ".dat"
        std::string inverso;  // the record that undoes its commit
    };
    // The diary of the folder, when there is one whose process is gone: `trovato()` says so.
    explicit DiarioInterrotto(const std::string& cartella);
    ~DiarioInterrotto();
    DiarioInterrotto(const DiarioInterrotto&) = delete;
    DiarioInterrotto& operator=(const DiarioInterrotto&) = delete;

    bool trovato() const { return !voci_.empty(); }
    const std::vector<Voce>& voci() const { return voci_; }
    // Every archive was undone: the copies of the diary go.
    void concludi();

  private:
    std::vector<Voce> voci_;
    std::vector<std::string> copie_;
    std::vector<int> fd_;
};

// The numbers of the diary and of the undo records it holds: eight bytes, the lowest first.
// `leggiNumeroDiario` takes them off the front of `in`; false when fewer are left.
void aggiungiNumeroDiario(std::string& out, uint64_t n);
bool leggiNumeroDiario(std::string_view& in, uint64_t& n);

// Whether the folder holds a diary to look at (of a live process or a dead one): one look-up of
// the name. An empty diary this process keeps is none: it gets a set only from this process.
bool esisteDiario(const std::string& cartella);

}  // namespace kal::isam
